#include "platform/office/xls_reader.h"

#include "platform/office/xls_protocol.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace zepir {
namespace {

using namespace xls;

/// Long enough for the largest sheet that the reader takes, and short enough that a hang ends.
constexpr int kPatienceMs = 60'000;

Value numberOf(double number)
{
    if (const auto exact = Decimal::fromDouble(number))
        return *exact;
    return QString::number(number, 'g', 15);
}

std::optional<Value> nextValue(QDataStream& in)
{
    Cell kind{};
    in >> kind;
    if (kind == Cell::Empty)
        return QString();
    if (kind == Cell::Integer) {
        qint32 number = 0;
        in >> number;
        return Decimal(number);
    }
    if (kind == Cell::Number) {
        double number = 0;
        in >> number;
        return numberOf(number);
    }
    QByteArray text;
    in >> text;
    switch (kind) {
    case Cell::Text:
        return QString::fromUtf8(text);
    case Cell::Date:
        return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    case Cell::DateTime:
        return DateTime(QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate));
    default:
        return std::nullopt;
    }
}

Error unreadableFile(const QString& path)
{
    return Error{0, QString("Soubor %1 nelze přečíst jako sešit XLS.").arg(path)};
}

/// A workbook lies in a compound file, and an older sheet begins with the record that opens it; the reader program
/// refuses any other file, and so does this, without starting a process for it.
bool mayBeWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(8);
    constexpr char kCompoundFile[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return start == QByteArray(kCompoundFile, 8) ||
           (start.size() >= 2 && start[0] == '\x09' && QByteArray("\x00\x02\x04\x08", 4).contains(start[1]));
}

} // namespace

Result<std::vector<std::vector<Value>>> readXlsAnswer(const QByteArray& bytes, const QString& path)
{
    const Error unreadable = unreadableFile(path);
    QDataStream in(bytes);
    quint32 height = 0;
    quint16 width = 0;
    in >> height >> width;
    // Each cell takes a byte at the least, so a claim beyond the answer's length is refused before it is made room for;
    // rows without a column hold nothing, however many are claimed.
    if (in.status() != QDataStream::Ok || qint64(height) * width > std::min<qint64>(kMostCells, bytes.size()))
        return unreadable;
    if (width == 0)
        height = 0;
    std::vector<std::vector<Value>> rows(height);
    for (std::vector<Value>& row : rows) {
        row.reserve(width);
        for (int column = 0; column < width; ++column) {
            std::optional<Value> value = nextValue(in);
            if (!value || in.status() != QDataStream::Ok)
                return unreadable;
            row.push_back(std::move(*value));
        }
    }
    if (!in.atEnd())
        return unreadable;
    return rows;
}

Result<std::vector<std::vector<Value>>> readXls(const QString& path)
{
    const Error unreadable = unreadableFile(path);
    // The reader would wait for ever on a pipe.
    ZEPIR_TRY(regularFile(path));
    const QString file = resolvePath(path);
    if (!mayBeWorkbook(file))
        return unreadable;

    QProcess reader;
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(programFolder() + kReaderProgram, {file}, QIODevice::ReadOnly);
    if (!reader.waitForStarted())
        return Error{0, QString("Sešit %1 nelze přečíst, protože chybí program %2, který sešity XLS čte.")
                            .arg(path, kReaderProgram)};
    if (!reader.waitForFinished(kPatienceMs)) {
        reader.kill();
        reader.waitForFinished();
        return Error{0, QString("Sešit %1 se nepodařilo přečíst ani za %2 sekund.").arg(path).arg(kPatienceMs / 1000)};
    }
    switch (reader.exitStatus() == QProcess::NormalExit ? reader.exitCode() : -1) {
    case Read:
        return readXlsAnswer(reader.readAllStandardOutput(), path);
    case Unreadable:
        return unreadable;
    case TooLarge:
        return Error{0, QString("Sešit %1 je příliš velký.").arg(path)};
    default: // a crash, or what a checker of memory makes of one
        return Error{0, QString("Soubor %1 je poškozený, nelze jej přečíst jako sešit XLS.").arg(path)};
    }
}

} // namespace zepir
