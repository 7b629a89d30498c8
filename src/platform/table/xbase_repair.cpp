#include "platform/table/xbase_repair.h"

#include "platform/os/files.h"
#include "platform/table/xbase.h"

#include <QFile>
#include <QtEndian>

namespace zepir {
namespace {

constexpr qint64 kCountAt = 4;
constexpr qint64 kHeaderLengthAt = 8;
constexpr qint64 kRowLengthAt = 10;
constexpr qint64 kFixedHeader = 32;

template <typename T>
std::optional<T> readLittle(QFile& file, qint64 at)
{
    char bytes[sizeof(T)];
    if (!file.seek(at) || file.read(bytes, sizeof(T)) != qint64(sizeof(T)))
        return std::nullopt;
    return qFromLittleEndian<T>(bytes);
}

bool writeCount(QFile& file, qint64 count)
{
    char bytes[4];
    qToLittleEndian<quint32>(quint32(count), bytes);
    return file.seek(kCountAt) && file.write(bytes, 4) == 4 && file.flush();
}

} // namespace

Result<XBaseRepair> repairXBaseFile(const QString& path, bool mayFix, ExtraRows extra)
{
    ZEPIR_TRY(regularFile(path));
    const auto cannot = [&](const QString& why) {
        return Error{0, QString("Soubor %1 nelze opravit: %2").arg(path, why)};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return cannot(file.errorString());
    const std::optional<quint32> counted = readLittle<quint32>(file, kCountAt);
    const std::optional<quint16> headerLength = readLittle<quint16>(file, kHeaderLengthAt);
    const std::optional<quint16> rowLength = readLittle<quint16>(file, kRowLengthAt);
    const qint64 size = file.size();
    if (!counted || !headerLength || !rowLength || *headerLength <= kFixedHeader || *rowLength == 0 ||
        size < *headerLength)
        return cannot("nemá platnou hlavičku tabulky.");

    XBaseRepair repair{.counted = *counted, .whole = (size - *headerLength) / *rowLength, .rows = *counted};
    const auto cutAfter = [&](qint64 rows) {
        const qint64 end = *headerLength + rows * *rowLength;
        if (end < file.size()) {
            repair.bytesDropped += file.size() - end;
            return file.resize(end);
        }
        return true;
    };
    const auto count = [&](qint64 rows) {
        repair.rows = rows;
        return writeCount(file, rows);
    };
    bool done = true;
    if ((size - *headerLength) % *rowLength != 0)
        done = cutAfter(repair.whole) && count(repair.whole);
    else if (repair.counted != repair.whole && !mayFix)
        return cannot(
            QString("hlavička uvádí počet záznamů %1, soubor jich obsahuje %2.").arg(repair.counted).arg(repair.whole));
    else if (repair.counted > repair.whole)
        done = count(repair.whole);
    else if (repair.counted < repair.whole)
        done = extra == ExtraRows::Count ? count(repair.whole) : cutAfter(repair.counted);
    if (!done || !file.flush())
        return cannot(file.errorString());
    file.close();
    // The repair has done its work only when the table then opens.
    ZEPIR_TRY(XBaseTable::open(path));
    return repair;
}

} // namespace zepir
