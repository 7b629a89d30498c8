#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

struct sqlite3;

namespace zepir {

/// The name of the module of packed tables, as `CREATE VIRTUAL TABLE ... USING` names it.
inline constexpr char kPackedRowsModule[] = "packed_rows";
/// The most rows that one chunk of a packed table holds.
inline constexpr int kRowsPerChunk = 1024;

/// Makes the module of packed tables known to a connection, before it reads a schema that names one.
///
/// A packed table holds integer columns only, and millions of rows that come in long runs with one value of one
/// column, its group: `CREATE VIRTUAL TABLE t USING packed_rows(group, column, ...)` names that column among the
/// table's columns, which follow. Each run of up to `kRowsPerChunk` rows with one group, in the order of their record
/// numbers, is stored as one row of the table "t_packed" with the record numbers and the values coded as small
/// differences, where a plain table would store every row in three B-trees. Its rows read as a plain table's, with
/// their record number as the last column `_recno` and as the rowid, and are written through it one at a time.
/// A statement that asks for the rows of one group, for record numbers, or for all of them in the order of their
/// numbers either way, reads only the chunks that hold them.
void registerPackedRows(sqlite3* db);

/// The name of the table that holds a packed table's chunks.
QByteArray packedChunksOf(const QByteArray& table);

/// Appends rows after every row that a packed table holds, whole chunks at a time: `values` holds the table's
/// columns, row by row, and the record numbers follow on from its last. One INSERT a row would cost the first build
/// of a large table most of its time. Returns SQLite's code.
int appendPacked(sqlite3* db, const QByteArray& table, int groupColumn, int columns,
                 std::span<const std::int64_t> values);

/// Writes rows at their numbers, in place of those stored there or into gaps: `cells` holds the record number and
/// the table's columns of each, row by row, in the order of their numbers. Each chunk that they fall in is stored
/// again once, where a write of each row would store it again for every row. Returns SQLite's code.
int rewritePacked(sqlite3* db, const QByteArray& table, int groupColumn, int columns,
                  std::span<const std::int64_t> cells);

/// Reads at most `count` rows of a packed table whose numbers follow `after`, in the order of their numbers, straight
/// from its chunks: the record number and the table's columns of each, row by row, appended to `cells`. Read through
/// the table, a rebuild's millions of rows would be handed over a column at a time. Returns SQLite's code, and
/// SQLITE_CORRUPT_VTAB for a chunk that does not decode.
int readPacked(sqlite3* db, const QByteArray& table, int groupColumn, int columns, std::int64_t after,
               std::int64_t count, std::vector<std::int64_t>& cells);

} // namespace zepir
