#include "support/base/temp_folder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zepir {
namespace {

/// Whatever the caller's mask, the data source that the sample tool writes is for its owner and group only, as the
/// program's own.
TEST(SampleTool, WritesItsDataSourceForTheOwnerAndTheGroupOnly)
{
    const TempFolder home;
    QProcess tool;
    tool.setProgram(QCoreApplication::applicationDirPath() + "/sample");
    tool.setArguments({home / "zdroj", "2"});
    const mode_t before = ::umask(022);
    tool.start();
    ::umask(before);
    ASSERT_TRUE(tool.waitForFinished(240'000)) << tool.errorString().toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    int files = 0;
    for (const QString& root : {home / "zdroj", home / "zdroj-host"}) {
        QDirIterator each(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QString path = each.next();
            struct stat info = {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
            const mode_t mode = info.st_mode & 0777;
            EXPECT_EQ(mode, S_ISDIR(info.st_mode) ? 0770U : 0660U) << path.toStdString();
            files += S_ISREG(info.st_mode) ? 1 : 0;
        }
    }
    EXPECT_GT(files, 10);
}

} // namespace
} // namespace zepir
