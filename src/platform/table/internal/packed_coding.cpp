#include "platform/table/internal/packed_coding.h"

namespace zepir::packed {
namespace {

/// Where the number ends; it takes at most 10 bytes.
char* putVarint(char* out, std::uint64_t value)
{
    while (value >= 0x80) {
        *out++ = char(value | 0x80);
        value >>= 7;
    }
    *out++ = char(value);
    return out;
}

std::uint64_t zigzag(std::int64_t value)
{
    return (std::uint64_t(value) << 1) ^ std::uint64_t(value >> 63);
}

std::int64_t unzigzag(std::uint64_t value)
{
    return std::int64_t(value >> 1) ^ -std::int64_t(value & 1);
}

/// False when the bytes end inside a number: a chunk that does not decode is damaged.
bool getVarint(const unsigned char*& at, const unsigned char* end, std::uint64_t& value)
{
    value = 0;
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const unsigned char byte = *at++;
        value |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

} // namespace

void encode(const ChunkRows& rows, size_t from, size_t to, std::int64_t first, int group, QByteArray& out)
{
    constexpr qsizetype kLongestVarint = 10;
    const qsizetype start = out.size();
    out.resize(start + qsizetype(to - from) * rows.width * kLongestVarint);
    char* at = out.data() + start;
    std::vector<std::int64_t> last(size_t(rows.width), 0);
    last[0] = first;
    for (size_t row = from; row < to; ++row) {
        const std::int64_t* cells = rows.at(row);
        at = putVarint(at, std::uint64_t(cells[0] - last[0]));
        for (int column = 1; column < rows.width; ++column) {
            if (column - 1 != group)
                at = putVarint(at, zigzag(cells[column] - last[size_t(column)]));
        }
        std::copy(cells, cells + rows.width, last.begin());
    }
    out.truncate(at - out.constData());
}

bool decode(const void* data, int size, std::int64_t first, std::int64_t groupValue, int group, ChunkRows& rows)
{
    const auto* at = static_cast<const unsigned char*>(data);
    const unsigned char* const end = at + size;
    std::vector<std::int64_t> last(size_t(rows.width), 0);
    last[0] = first;
    while (at < end) {
        std::uint64_t value = 0;
        if (!getVarint(at, end, value))
            return false;
        last[0] += std::int64_t(value);
        for (int column = 1; column < rows.width; ++column) {
            if (column - 1 == group) {
                last[size_t(column)] = groupValue;
                continue;
            }
            if (!getVarint(at, end, value))
                return false;
            last[size_t(column)] += unzigzag(value);
        }
        rows.cells.insert(rows.cells.end(), last.begin(), last.end());
    }
    return true;
}

bool isWhole(const ChunkRows& rows, std::int64_t first, std::int64_t last, std::int64_t count)
{
    if (std::int64_t(rows.size()) != count || count == 0 || rows.recno(0) != first ||
        rows.recno(rows.size() - 1) != last)
        return false;
    for (size_t row = 1; row < rows.size(); ++row) {
        if (rows.recno(row) <= rows.recno(row - 1))
            return false;
    }
    return true;
}

} // namespace zepir::packed
