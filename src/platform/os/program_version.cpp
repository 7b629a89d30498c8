#include "platform/os/program_version.h"

#include "platform/os/files.h"

#include <QStringEncoder>
#include <QtEndian>

namespace zepir {
namespace {

qsizetype endOfKey(const QByteArray& bytes, const QString& key, qsizetype from)
{
    const QByteArray stored = QStringEncoder(QStringEncoder::Utf16LE)(QString(key + QChar()));
    const qsizetype start = from < 0 ? -1 : bytes.indexOf(stored, from);
    return start < 0 ? -1 : start + stored.size();
}

/// A value follows its key at the next multiple of four bytes, and ends with a zero.
QString valueOf(const QByteArray& bytes, const QString& key)
{
    const qsizetype end = endOfKey(bytes, key, endOfKey(bytes, "VS_VERSION_INFO", 0));
    QString value;
    for (qsizetype at = (end + 3) / 4 * 4; end >= 0 && at + 1 < bytes.size(); at += 2) {
        const QChar character(qFromLittleEndian<quint16>(bytes.constData() + at));
        if (character.isNull())
            break;
        value += character;
    }
    return value;
}

} // namespace

ProgramVersion versionOfProgram(const QString& path)
{
    const QByteArray bytes = readFile(path).valueOr({});
    return {valueOf(bytes, "ProductName"), valueOf(bytes, "FileVersion")};
}

} // namespace zepir
