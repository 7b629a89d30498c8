#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

/// How a packed table's chunk holds its rows: each row as small differences from the row before, in varints.
namespace zepir::packed {

/// The rows of one chunk: the record number and then the table's columns, row by row.
struct ChunkRows {
    int width = 0; ///< columns and the record number
    std::vector<std::int64_t> cells;

    size_t size() const { return cells.size() / size_t(width); }
    std::int64_t recno(size_t row) const { return cells[row * size_t(width)]; }
    std::int64_t* at(size_t row) { return &cells[row * size_t(width)]; }
    const std::int64_t* at(size_t row) const { return &cells[row * size_t(width)]; }
};

/// Each row is the difference of its record number from the last one's, then of each column but the group from the
/// same column of the last row; the first row's from the chunk's first number and from nought. Appended to `out`.
void encode(const ChunkRows& rows, size_t from, size_t to, std::int64_t first, int group, QByteArray& out);

/// Appends the chunk's rows to `rows`; false when its bytes do not decode.
bool decode(const void* data, int size, std::int64_t first, std::int64_t groupValue, int group, ChunkRows& rows);

/// Whether the rows decoded are those that the chunk's columns describe: their count, and their numbers rising from
/// its first to its last. A flipped bit in a chunk seldom leaves all of that as it was.
bool isWhole(const ChunkRows& rows, std::int64_t first, std::int64_t last, std::int64_t count);

} // namespace zepir::packed
