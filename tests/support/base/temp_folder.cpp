#include "support/base/temp_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zepir {

QString TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(*this / name);
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name.toStdString();
    return file.fileName();
}

QString TempFolder::pipe(const QString& name) const
{
    const QString path = *this / name;
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name.toStdString();
    return path;
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile file(*this / name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace zepir
