#include "framework/selection/fulltext_runs.h"
#include "support/base/accidents.h"
#include "support/base/testing.h"
#include "support/crash/crash_points.h"

#include <QDir>

namespace zepir {
namespace {

// The runs' file never has a name in the temporary folder, so that a build killed at any moment leaves nothing there;
// one that cannot be written says so in Czech, naming the folder.
TEST(FullTextIndex, TheRunsFileLeavesNothingBehindAndSaysWhyItCannotBeWritten)
{
    const auto entries = [] {
        return QDir::temp().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();
    crashEverywhere([] {}, [] { RunFile().append("SLOVO"); }, [&] { EXPECT_EQ(entries(), before); });

    RunFile file;
    const QByteArray run(64 * 1024, 'x');
    const Status full = statusOf([&] {
        const FullDisk disk(0);
        file.append(run);
        (void)file.read(0, run.size());
    });
    ASSERT_FALSE(full);
    EXPECT_EQ(full.error().text, "Nelze zapsat pracovní soubor fulltextového indexu do složky " +
                                     QDir::toNativeSeparators(QDir::tempPath()) + " (je disk plný?).");
}

} // namespace
} // namespace zepir
