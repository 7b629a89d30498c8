#include "platform/office/compound_file.h"

#include "platform/office/little_endian.h"

#include <algorithm>

namespace zepir::office {
namespace {

constexpr qsizetype kSector = 512;
constexpr qsizetype kLinksInSector = kSector / 4;
constexpr qsizetype kLinksInHeader = 109;
constexpr qsizetype kSmallestPlainStream = 4096;
constexpr qsizetype kFree = -1;
constexpr qsizetype kEndOfChain = -2;
constexpr qsizetype kFatSector = -3;
constexpr qsizetype kDifatSector = -4;

qsizetype countOf(qsizetype items, qsizetype perSector)
{
    return (items + perSector - 1) / perSector;
}

/// The sectors lie in this order: the stream, the directory, the allocation table, the list of that table's sectors.
struct Sectors {
    explicit Sectors(qsizetype streamSize) : directory(countOf(streamSize, kSector))
    {
        while (fatCount * kLinksInSector < firstDifat() + difatCount) {
            ++fatCount;
            difatCount = countOf(std::max<qsizetype>(fatCount - kLinksInHeader, 0), kLinksInSector - 1);
        }
    }

    qsizetype firstFat() const { return directory + 1; }
    qsizetype firstDifat() const { return firstFat() + fatCount; }

    /// Where `count` sectors of the allocation table lie, from its `first`.
    QByteArray fatList(qsizetype first, qsizetype count) const
    {
        QByteArray list;
        for (qsizetype i = first; i < first + count; ++i)
            list += longs(i < fatCount ? firstFat() + i : kFree);
        return list;
    }

    qsizetype directory;
    qsizetype fatCount = 0;
    qsizetype difatCount = 0;
};

QByteArray header(const Sectors& sectors)
{
    return QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, 0) + words(0x3e, 3, 0xfffe, 9, 6, 0, 0, 0) +
           longs(0, sectors.fatCount, sectors.directory, 0, kSmallestPlainStream, kEndOfChain, 0,
                 sectors.difatCount ? sectors.firstDifat() : kEndOfChain, sectors.difatCount) +
           sectors.fatList(0, kLinksInHeader);
}

QByteArray entry(const QString& name, int type, qsizetype child, qsizetype firstSector, qsizetype size)
{
    QByteArray bytes;
    for (const QChar letter : name)
        bytes += words(letter.unicode());
    return bytes.leftJustified(64, 0) + words(name.isEmpty() ? 0 : bytes.size() + 2) + octets(type, type ? 1 : 0) +
           longs(kFree, kFree, child) + QByteArray(36, 0) + longs(firstSector, size, 0);
}

QByteArray allocationTable(const Sectors& sectors)
{
    QByteArray table;
    for (qsizetype next = 1; next < sectors.directory; ++next)
        table += longs(next);
    table += longs(kEndOfChain, kEndOfChain) + longs(kFatSector).repeated(sectors.fatCount) +
             longs(kDifatSector).repeated(sectors.difatCount);
    return table.leftJustified(sectors.fatCount * kSector, '\xff');
}

} // namespace

QByteArray compoundFile(const QString& streamName, QByteArray stream)
{
    // A shorter stream would have to live in the container's second, finer allocation scheme.
    stream = stream.leftJustified(std::max(countOf(stream.size(), kSector) * kSector, kSmallestPlainStream), 0);
    const Sectors sectors(stream.size());
    QByteArray file = header(sectors) + stream + entry("Root Entry", 5, 1, kEndOfChain, 0) +
                      entry(streamName, 2, kFree, 0, stream.size()) + entry({}, 0, kFree, 0, 0).repeated(2) +
                      allocationTable(sectors);
    for (qsizetype i = 0; i < sectors.difatCount; ++i) {
        file += sectors.fatList(kLinksInHeader + i * (kLinksInSector - 1), kLinksInSector - 1) +
                longs(i + 1 < sectors.difatCount ? sectors.firstDifat() + i + 1 : kEndOfChain);
    }
    return file;
}

} // namespace zepir::office
