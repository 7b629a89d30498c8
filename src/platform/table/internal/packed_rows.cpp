#include "platform/table/internal/packed_rows.h"

#include "platform/table/internal/packed_coding.h"

#include <sqlite3.h>

#include <QList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace zepir {
namespace {

using packed::ChunkRows;
using packed::decode;
using packed::encode;
using packed::isWhole;

// The bits of the plan that xBestIndex hands to xFilter: which bounds are bound, in this order, and which way the
// rows go.
constexpr int kGroup = 1 << 0;
constexpr int kRecnoEqual = 1 << 1;
constexpr int kRecnoLow = 1 << 2;
constexpr int kRecnoHigh = 1 << 3;
constexpr int kLowExclusive = 1 << 4;
constexpr int kHighExclusive = 1 << 5;
constexpr int kDescending = 1 << 6;
constexpr int kGroupLow = 1 << 7;
constexpr int kGroupHigh = 1 << 8;
constexpr int kGroupLowExclusive = 1 << 9;
constexpr int kGroupHighExclusive = 1 << 10;

QByteArray quotedName(const QByteArray& name)
{
    QByteArray quoted = name;
    return '"' + quoted.replace('"', "\"\"") + '"';
}

QByteArray unquoted(QByteArray name)
{
    name = name.trimmed();
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'' || name.front() == '`') &&
        name.back() == name.front())
        name = name.mid(1, name.size() - 2).replace(QByteArray(2, name.front()), QByteArray(1, name.front()));
    return name;
}

struct Table {
    sqlite3_vtab base{};
    sqlite3* db = nullptr;
    QByteArray name;
    QByteArray schema;
    QByteArray chunks; ///< quoted, with the schema
    int columns = 0;
    int group = 0;

    int width() const { return columns + 1; }
};

struct Cursor {
    sqlite3_vtab_cursor base{};
    sqlite3_stmt* chunks = nullptr;
    ChunkRows rows;
    size_t next = 0; ///< of `rows`, counted from the end when descending
    bool descending = false;
    bool atEnd = true;
    std::int64_t low = 0;
    std::int64_t high = 0;
    bool hasLow = false;
    bool hasHigh = false;
    std::int64_t recno = 0;
    const std::int64_t* row = nullptr;
};

int fail(Table* table, const QByteArray& message, int code = SQLITE_ERROR)
{
    sqlite3_free(table->base.zErrMsg);
    table->base.zErrMsg = sqlite3_mprintf("%s", message.constData());
    return code;
}

/// Its own code, as the rows are lost but the file is sound: the caller that made the rows can make them again.
int damaged(Table* table)
{
    return fail(table, "Tabulka " + table->name + " je poškozena.", SQLITE_CORRUPT_VTAB);
}

/// Prepared anew for each call: writes are few and of one row, and the first build bypasses them.
class Query {
public:
    Query(sqlite3* db, const QByteArray& sql)
    {
        code_ = sqlite3_prepare_v2(db, sql.constData(), -1, &handle_, nullptr);
    }
    ~Query() { sqlite3_finalize(handle_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ok() const { return code_ == SQLITE_OK; }
    int code() const { return code_; }
    sqlite3_stmt* operator*() const { return handle_; }
    /// SQLITE_ROW or SQLITE_DONE, or the error.
    int step()
    {
        code_ = sqlite3_step(handle_);
        return code_;
    }

private:
    sqlite3_stmt* handle_ = nullptr;
    int code_ = SQLITE_OK;
};

struct Chunk {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t group = 0;
    std::int64_t count = 0;
};

/// The chunk whose numbers begin at or before `recno`, the nearest one; nothing when there is none.
int chunkBefore(Table* table, std::int64_t recno, std::optional<Chunk>& found, ChunkRows* rows = nullptr)
{
    Query query(table->db, "SELECT first, last, grp, count, data FROM " + table->chunks +
                               " WHERE first <= ?1 ORDER BY first DESC LIMIT 1");
    if (!query.ok())
        return query.code();
    sqlite3_bind_int64(*query, 1, recno);
    const int code = query.step();
    found.reset();
    if (code == SQLITE_DONE)
        return SQLITE_OK;
    if (code != SQLITE_ROW)
        return code;
    found = Chunk{sqlite3_column_int64(*query, 0), sqlite3_column_int64(*query, 1), sqlite3_column_int64(*query, 2),
                  sqlite3_column_int64(*query, 3)};
    if (rows) {
        rows->width = table->width();
        rows->cells.clear();
        if (!decode(sqlite3_column_blob(*query, 4), sqlite3_column_bytes(*query, 4), found->first, found->group,
                    table->group, *rows) ||
            !isWhole(*rows, found->first, found->last, found->count))
            return damaged(table);
    }
    return SQLITE_OK;
}

int dropChunk(Table* table, std::int64_t first)
{
    Query query(table->db, "DELETE FROM " + table->chunks + " WHERE first = ?1");
    if (!query.ok())
        return query.code();
    sqlite3_bind_int64(*query, 1, first);
    return query.step() == SQLITE_DONE ? SQLITE_OK : query.code();
}

/// Stores the rows, in the order of their numbers, as chunks of runs with one group. A first build stores a million
/// of them, most of a row or two: many go in by one statement, which SQLite runs at a fraction of the cost of one each.
int storeRows(Table* table, const ChunkRows& rows)
{
    constexpr int kChunksPerStatement = 64;
    struct Stored {
        std::int64_t first;
        std::int64_t last;
        std::int64_t group;
        std::int64_t count;
        qsizetype end; ///< of its data
    };
    std::vector<Stored> chunks;
    QByteArray data;
    const int group = table->group + 1;
    for (size_t from = 0; from < rows.size();) {
        size_t to = from + 1;
        while (to < rows.size() && to - from < size_t(kRowsPerChunk) && rows.at(to)[group] == rows.at(from)[group])
            ++to;
        encode(rows, from, to, rows.recno(from), table->group, data);
        chunks.push_back(
            {rows.recno(from), rows.recno(to - 1), rows.at(from)[group], std::int64_t(to - from), data.size()});
        from = to;
    }
    const QByteArray head = "INSERT INTO " + table->chunks + " (first, last, grp, count, data) VALUES ";
    const QByteArray values = "(?, ?, ?, ?, ?)";
    std::optional<Query> many;
    std::optional<Query> one;
    qsizetype begin = 0;
    for (size_t next = 0; next < chunks.size();) {
        const int count = chunks.size() - next >= size_t(kChunksPerStatement) ? kChunksPerStatement : 1;
        std::optional<Query>& insert = count > 1 ? many : one;
        if (!insert) {
            insert.emplace(table->db, head + values + QByteArray(", " + values).repeated(count - 1));
            if (!insert->ok())
                return insert->code();
        }
        sqlite3_reset(**insert);
        for (int k = 0; k < count; ++k, ++next) {
            const Stored& chunk = chunks[next];
            const int at = 5 * k;
            sqlite3_bind_int64(**insert, at + 1, chunk.first);
            sqlite3_bind_int64(**insert, at + 2, chunk.last);
            sqlite3_bind_int64(**insert, at + 3, chunk.group);
            sqlite3_bind_int64(**insert, at + 4, chunk.count);
            sqlite3_bind_blob(**insert, at + 5, data.constData() + begin, int(chunk.end - begin), SQLITE_STATIC);
            begin = chunk.end;
        }
        if (insert->step() != SQLITE_DONE)
            return insert->code();
    }
    return SQLITE_OK;
}

int removeRow(Table* table, std::int64_t recno)
{
    std::optional<Chunk> chunk;
    ChunkRows rows;
    if (const int code = chunkBefore(table, recno, chunk, &rows); code != SQLITE_OK)
        return code;
    if (!chunk || chunk->last < recno)
        return SQLITE_OK;
    size_t row = 0;
    while (row < rows.size() && rows.recno(row) != recno)
        ++row;
    if (row == rows.size())
        return SQLITE_OK;
    rows.cells.erase(rows.cells.begin() + std::ptrdiff_t(row * size_t(rows.width)),
                     rows.cells.begin() + std::ptrdiff_t((row + 1) * size_t(rows.width)));
    if (const int code = dropChunk(table, chunk->first); code != SQLITE_OK)
        return code;
    return storeRows(table, rows);
}

/// `cells` holds the record number and the columns.
int addRow(Table* table, const std::int64_t* cells)
{
    const std::int64_t recno = cells[0];
    std::optional<Chunk> chunk;
    ChunkRows rows;
    if (const int code = chunkBefore(table, recno, chunk, &rows); code != SQLITE_OK)
        return code;
    const std::int64_t group = cells[table->group + 1];
    if (!chunk || (chunk->last < recno && (chunk->group != group || chunk->count >= kRowsPerChunk))) {
        // The row begins a chunk of its own, after a gap or after the last chunk.
        rows.width = table->width();
        rows.cells.assign(cells, cells + table->width());
        return storeRows(table, rows);
    }
    size_t at = 0;
    while (at < rows.size() && rows.recno(at) < recno)
        ++at;
    if (at < rows.size() && rows.recno(at) == recno)
        return fail(table, "Záznam " + QByteArray::number(recno) + " tabulky " + table->name + " již existuje.",
                    SQLITE_CONSTRAINT);
    rows.cells.insert(rows.cells.begin() + std::ptrdiff_t(at * size_t(rows.width)), cells, cells + rows.width);
    if (const int code = dropChunk(table, chunk->first); code != SQLITE_OK)
        return code;
    return storeRows(table, rows);
}

int nextRecno(Table* table, std::int64_t& recno)
{
    Query query(table->db, "SELECT last FROM " + table->chunks + " ORDER BY first DESC LIMIT 1");
    if (!query.ok())
        return query.code();
    const int code = query.step();
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        return code;
    recno = (code == SQLITE_ROW ? sqlite3_column_int64(*query, 0) : 0) + 1;
    return SQLITE_OK;
}

int connect(sqlite3* db, void*, int argc, const char* const* argv, sqlite3_vtab** vtab, char** error, bool create)
{
    // The first three are the module's, the table's database and its name; then the group and the columns.
    if (argc < 5) {
        *error = sqlite3_mprintf("Tabulka %s nemá popis sloupců.", argc > 2 ? argv[2] : "");
        return SQLITE_ERROR;
    }
    auto table = std::make_unique<Table>();
    table->db = db;
    table->name = argv[2];
    // The chunks lie in the table's own database, which may be an attached one.
    table->schema = argv[1];
    table->chunks = quotedName(table->schema) + '.' + quotedName(packedChunksOf(table->name));
    const QByteArray group = unquoted(argv[3]);
    QByteArray declared = "CREATE TABLE x(";
    table->group = -1;
    for (int column = 4; column < argc; ++column) {
        const QByteArray name = unquoted(argv[column]);
        if (name.compare(group, Qt::CaseInsensitive) == 0)
            table->group = column - 4;
        declared += quotedName(name) + " INTEGER, ";
    }
    table->columns = argc - 4;
    if (table->group < 0) {
        *error = sqlite3_mprintf("Tabulka %s nemá sloupec %s.", argv[2], group.constData());
        return SQLITE_ERROR;
    }
    if (int code = sqlite3_declare_vtab(db, (declared + "_recno INTEGER)").constData()); code != SQLITE_OK)
        return code;
    if (create) {
        const QByteArray chunks = table->chunks;
        const QByteArray sql =
            "CREATE TABLE " + chunks +
            " (first INTEGER PRIMARY KEY, last INTEGER NOT NULL, grp INTEGER NOT NULL, count INTEGER NOT NULL,"
            " data BLOB NOT NULL); CREATE INDEX " +
            quotedName(table->schema) + '.' + quotedName(packedChunksOf(table->name) + "_grp") + " ON " +
            quotedName(packedChunksOf(table->name)) + " (grp, first)";
        if (int code = sqlite3_exec(db, sql.constData(), nullptr, nullptr, error); code != SQLITE_OK)
            return code;
    }
    *vtab = &table.release()->base;
    return SQLITE_OK;
}

int xCreate(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** vtab, char** error)
{
    return connect(db, aux, argc, argv, vtab, error, true);
}

int xConnect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** vtab, char** error)
{
    return connect(db, aux, argc, argv, vtab, error, false);
}

int xDisconnect(sqlite3_vtab* vtab)
{
    delete reinterpret_cast<Table*>(vtab);
    return SQLITE_OK;
}

int xDestroy(sqlite3_vtab* vtab)
{
    auto* table = reinterpret_cast<Table*>(vtab);
    const QByteArray sql = "DROP TABLE IF EXISTS " + table->chunks;
    if (int code = sqlite3_exec(table->db, sql.constData(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        return code;
    return xDisconnect(vtab);
}

int xRename(sqlite3_vtab* vtab, const char* name)
{
    auto* table = reinterpret_cast<Table*>(vtab);
    const QByteArray renamed = quotedName(packedChunksOf(name));
    const QByteArray sql = "ALTER TABLE " + table->chunks + " RENAME TO " + renamed;
    table->chunks = quotedName(table->schema) + '.' + renamed;
    if (int code = sqlite3_exec(table->db, sql.constData(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        return code;
    table->name = name;
    return SQLITE_OK;
}

int xBestIndex(sqlite3_vtab* vtab, sqlite3_index_info* info)
{
    const auto* table = reinterpret_cast<Table*>(vtab);
    const auto isRecno = [table](int column) { return column < 0 || column == table->columns; };
    int group = -1;
    int groupLow = -1;
    int groupHigh = -1;
    int equal = -1;
    int low = -1;
    int high = -1;
    int plan = 0;
    // The first usable constraint of each kind on a column: equal, from below, from above.
    const auto take = [&](int each, int& equalTo, int& from, int& upTo, int exclusiveFrom, int exclusiveUpTo) {
        switch (const int op = info->aConstraint[each].op) {
        case SQLITE_INDEX_CONSTRAINT_EQ:
            equalTo = equalTo < 0 ? each : equalTo;
            break;
        case SQLITE_INDEX_CONSTRAINT_GT:
        case SQLITE_INDEX_CONSTRAINT_GE:
            if (from < 0) {
                from = each;
                plan |= op == SQLITE_INDEX_CONSTRAINT_GT ? exclusiveFrom : 0;
            }
            break;
        case SQLITE_INDEX_CONSTRAINT_LT:
        case SQLITE_INDEX_CONSTRAINT_LE:
            if (upTo < 0) {
                upTo = each;
                plan |= op == SQLITE_INDEX_CONSTRAINT_LT ? exclusiveUpTo : 0;
            }
            break;
        default:
            break;
        }
    };
    for (int each = 0; each < info->nConstraint; ++each) {
        const auto& constraint = info->aConstraint[each];
        // The table layer seeks a key as the range from it up to the next one.
        if (!constraint.usable)
            continue;
        if (constraint.iColumn == table->group)
            take(each, group, groupLow, groupHigh, kGroupLowExclusive, kGroupHighExclusive);
        else if (isRecno(constraint.iColumn))
            take(each, equal, low, high, kLowExclusive, kHighExclusive);
    }
    if (equal >= 0) {
        low = high = -1;
        plan &= ~(kLowExclusive | kHighExclusive);
    }
    if (group >= 0) {
        groupLow = groupHigh = -1;
        plan &= ~(kGroupLowExclusive | kGroupHighExclusive);
    }
    int argument = 0;
    const auto use = [&](int constraint, int bit) {
        if (constraint < 0)
            return;
        plan |= bit;
        info->aConstraintUsage[constraint].argvIndex = ++argument;
        info->aConstraintUsage[constraint].omit = 1;
    };
    use(group, kGroup);
    use(groupLow, kGroupLow);
    use(groupHigh, kGroupHigh);
    use(equal, kRecnoEqual);
    use(low, kRecnoLow);
    use(high, kRecnoHigh);
    // The other constraints on the group are left to SQLite, which checks them on the rows of these chunks.
    for (const int bound : {groupLow, groupHigh})
        if (bound >= 0)
            info->aConstraintUsage[bound].omit = 0;
    double cost = 1e7;
    double rows = 1e7;
    if (equal >= 0) {
        cost = 10;
        rows = 1;
        info->idxFlags |= SQLITE_INDEX_SCAN_UNIQUE;
    } else if (group >= 0) {
        cost = 1000;
        rows = 100;
    } else if (groupLow >= 0 && groupHigh >= 0) {
        cost = 2000;
        rows = 200;
    } else if (groupLow >= 0 || groupHigh >= 0) {
        cost = 5e6;
        rows = 5e6;
    } else if (low >= 0 || high >= 0) {
        cost = high >= 0 && low >= 0 ? 1e4 : 1e5;
        rows = cost;
    }
    // Every plan gives the rows in the order of their numbers, or the other way.
    if (info->nOrderBy == 1 && isRecno(info->aOrderBy[0].iColumn)) {
        info->orderByConsumed = 1;
        plan |= info->aOrderBy[0].desc ? kDescending : 0;
    }
    info->idxNum = plan;
    info->estimatedCost = cost;
    info->estimatedRows = sqlite3_int64(rows);
    return SQLITE_OK;
}

int xOpen(sqlite3_vtab*, sqlite3_vtab_cursor** cursor)
{
    auto* opened = new (std::nothrow) Cursor();
    if (!opened)
        return SQLITE_NOMEM;
    *cursor = &opened->base;
    return SQLITE_OK;
}

int xClose(sqlite3_vtab_cursor* cursor)
{
    auto* open = reinterpret_cast<Cursor*>(cursor);
    sqlite3_finalize(open->chunks);
    delete open;
    return SQLITE_OK;
}

/// Moves to the next row within the bounds, decoding chunk after chunk.
int advance(Cursor* cursor)
{
    auto* table = reinterpret_cast<Table*>(cursor->base.pVtab);
    for (;;) {
        while (cursor->next < cursor->rows.size()) {
            const size_t row = cursor->descending ? cursor->rows.size() - 1 - cursor->next : cursor->next;
            ++cursor->next;
            const std::int64_t recno = cursor->rows.recno(row);
            if ((cursor->hasLow && recno < cursor->low) || (cursor->hasHigh && recno > cursor->high))
                continue;
            cursor->recno = recno;
            cursor->row = cursor->rows.at(row);
            return SQLITE_OK;
        }
        const int code = sqlite3_step(cursor->chunks);
        if (code == SQLITE_DONE) {
            cursor->atEnd = true;
            return SQLITE_OK;
        }
        if (code != SQLITE_ROW)
            return code;
        cursor->rows.cells.clear();
        cursor->next = 0;
        const std::int64_t first = sqlite3_column_int64(cursor->chunks, 0);
        if (!decode(sqlite3_column_blob(cursor->chunks, 4), sqlite3_column_bytes(cursor->chunks, 4), first,
                    sqlite3_column_int64(cursor->chunks, 1), table->group, cursor->rows) ||
            !isWhole(cursor->rows, first, sqlite3_column_int64(cursor->chunks, 3),
                     sqlite3_column_int64(cursor->chunks, 2)))
            return damaged(table);
    }
}

int xFilter(sqlite3_vtab_cursor* base, int plan, const char*, int, sqlite3_value** argv)
{
    auto* cursor = reinterpret_cast<Cursor*>(base);
    auto* table = reinterpret_cast<Table*>(base->pVtab);
    cursor->rows = ChunkRows{table->width(), {}};
    cursor->next = 0;
    cursor->atEnd = false;
    cursor->descending = plan & kDescending;
    int argument = 0;
    std::optional<std::int64_t> group;
    if (plan & kGroup)
        group = sqlite3_value_int64(argv[argument++]);
    // SQLite checks the rows against these bounds again.
    std::optional<double> groupLow;
    std::optional<double> groupHigh;
    if (plan & kGroupLow)
        groupLow = sqlite3_value_double(argv[argument++]);
    if (plan & kGroupHigh)
        groupHigh = sqlite3_value_double(argv[argument++]);
    cursor->hasLow = cursor->hasHigh = false;
    // A bound that is no integer is rounded the way that keeps the rows that it takes in.
    const auto bound = [](sqlite3_value* value, bool up) {
        const double number = sqlite3_value_double(value);
        return std::int64_t(up ? std::ceil(number) : std::floor(number));
    };
    if (plan & kRecnoEqual) {
        sqlite3_value* value = argv[argument++];
        const double number = sqlite3_value_double(value);
        if (sqlite3_value_type(value) == SQLITE_NULL || number != std::floor(number)) {
            cursor->atEnd = true;
            return SQLITE_OK;
        }
        cursor->low = cursor->high = std::int64_t(number);
        cursor->hasLow = cursor->hasHigh = true;
    }
    if (plan & kRecnoLow) {
        sqlite3_value* value = argv[argument++];
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            cursor->atEnd = true;
            return SQLITE_OK;
        }
        cursor->low = bound(value, true);
        if ((plan & kLowExclusive) && double(cursor->low) == sqlite3_value_double(value))
            ++cursor->low;
        cursor->hasLow = true;
    }
    if (plan & kRecnoHigh) {
        sqlite3_value* value = argv[argument++];
        if (sqlite3_value_type(value) == SQLITE_NULL) {
            cursor->atEnd = true;
            return SQLITE_OK;
        }
        cursor->high = bound(value, false);
        if ((plan & kHighExclusive) && double(cursor->high) == sqlite3_value_double(value))
            --cursor->high;
        cursor->hasHigh = true;
    }
    // The chunk that holds the lowest number asked for begins at or before it.
    QByteArray sql = "SELECT first, grp, count, last, data FROM " + table->chunks + " WHERE 1";
    if (group)
        sql += " AND grp = ?1";
    if (groupLow)
        sql += " AND grp >= ?4";
    if (groupHigh)
        sql += " AND grp <= ?5";
    if (cursor->hasLow)
        sql += " AND first >= (SELECT coalesce(max(first), ?2) FROM " + table->chunks + " WHERE first <= ?2)";
    if (cursor->hasHigh)
        sql += " AND first <= ?3";
    sql += cursor->descending ? " ORDER BY first DESC" : " ORDER BY first";
    sqlite3_finalize(cursor->chunks);
    cursor->chunks = nullptr;
    if (int code = sqlite3_prepare_v2(table->db, sql.constData(), -1, &cursor->chunks, nullptr); code != SQLITE_OK)
        return fail(table, sqlite3_errmsg(table->db), code);
    if (group)
        sqlite3_bind_int64(cursor->chunks, 1, *group);
    sqlite3_bind_int64(cursor->chunks, 2, cursor->low);
    sqlite3_bind_int64(cursor->chunks, 3, cursor->high);
    // The groups are integers, so a bound of either kind is one on a whole group.
    if (groupLow)
        sqlite3_bind_int64(cursor->chunks, 4,
                           std::int64_t(plan & kGroupLowExclusive ? std::floor(*groupLow) + 1 : std::ceil(*groupLow)));
    if (groupHigh)
        sqlite3_bind_int64(
            cursor->chunks, 5,
            std::int64_t(plan & kGroupHighExclusive ? std::ceil(*groupHigh) - 1 : std::floor(*groupHigh)));
    return advance(cursor);
}

int xNext(sqlite3_vtab_cursor* cursor)
{
    return advance(reinterpret_cast<Cursor*>(cursor));
}

int xEof(sqlite3_vtab_cursor* cursor)
{
    return reinterpret_cast<Cursor*>(cursor)->atEnd;
}

int xColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    const auto* cursor = reinterpret_cast<Cursor*>(base);
    const auto* table = reinterpret_cast<Table*>(base->pVtab);
    sqlite3_result_int64(context, column >= table->columns ? cursor->recno : cursor->row[column + 1]);
    return SQLITE_OK;
}

int xRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid)
{
    *rowid = reinterpret_cast<Cursor*>(cursor)->recno;
    return SQLITE_OK;
}

int xUpdate(sqlite3_vtab* vtab, int argc, sqlite3_value** argv, sqlite3_int64* rowid)
{
    auto* table = reinterpret_cast<Table*>(vtab);
    const bool removes = sqlite3_value_type(argv[0]) != SQLITE_NULL;
    if (argc == 1)
        return removeRow(table, sqlite3_value_int64(argv[0]));
    // The number is given as the rowid or as the column `_recno`; a new row without one takes the next.
    std::vector<std::int64_t> cells(size_t(table->width()));
    sqlite3_value* const given = sqlite3_value_type(argv[1]) != SQLITE_NULL ? argv[1] : argv[2 + table->columns];
    if (sqlite3_value_type(given) != SQLITE_NULL) {
        cells[0] = sqlite3_value_int64(given);
    } else if (const int code = nextRecno(table, cells[0]); code != SQLITE_OK) {
        return code;
    }
    for (int column = 0; column < table->columns; ++column) {
        sqlite3_value* value = argv[2 + column];
        if (sqlite3_value_numeric_type(value) != SQLITE_INTEGER && sqlite3_value_type(value) != SQLITE_NULL)
            return fail(table, "Tabulka " + table->name + " drží jen celá čísla.", SQLITE_MISMATCH);
        cells[size_t(column) + 1] = sqlite3_value_int64(value);
    }
    if (removes) {
        if (const int code = removeRow(table, sqlite3_value_int64(argv[0])); code != SQLITE_OK)
            return code;
    }
    if (const int code = addRow(table, cells.data()); code != SQLITE_OK)
        return code;
    *rowid = cells[0];
    return SQLITE_OK;
}

sqlite3_module moduleOfPackedRows()
{
    sqlite3_module module{};
    module.iVersion = 1;
    module.xCreate = xCreate;
    module.xConnect = xConnect;
    module.xBestIndex = xBestIndex;
    module.xDisconnect = xDisconnect;
    module.xDestroy = xDestroy;
    module.xOpen = xOpen;
    module.xClose = xClose;
    module.xFilter = xFilter;
    module.xNext = xNext;
    module.xEof = xEof;
    module.xColumn = xColumn;
    module.xRowid = xRowid;
    module.xUpdate = xUpdate;
    module.xRename = xRename;
    return module;
}

const sqlite3_module kModule = moduleOfPackedRows();

} // namespace

void registerPackedRows(sqlite3* db)
{
    sqlite3_create_module(db, kPackedRowsModule, &kModule, nullptr);
}

QByteArray packedChunksOf(const QByteArray& table)
{
    return table + "_packed";
}

namespace {

/// A packed table of the main database, for writing its chunks directly.
Table tableOf(sqlite3* db, const QByteArray& table, int groupColumn, int columns)
{
    Table target;
    target.db = db;
    target.name = table;
    target.schema = "main";
    target.chunks = "main." + quotedName(packedChunksOf(table));
    target.columns = columns;
    target.group = groupColumn;
    return target;
}

} // namespace

int rewritePacked(sqlite3* db, const QByteArray& table, int groupColumn, int columns,
                  std::span<const std::int64_t> cells)
{
    Table target = tableOf(db, table, groupColumn, columns);
    const size_t width = size_t(target.width());
    const size_t count = cells.size() / width;
    const auto recnoAt = [&](size_t row) { return cells[row * width]; };
    int code = SQLITE_OK;
    // Chunk by chunk: the rows that fall in one are merged into it, and it is stored again once.
    for (size_t row = 0; row < count && code == SQLITE_OK;) {
        std::optional<Chunk> chunk;
        ChunkRows merged{target.width(), {}};
        ChunkRows old{target.width(), {}};
        if ((code = chunkBefore(&target, recnoAt(row), chunk, &old)) != SQLITE_OK)
            break;
        std::int64_t until = 0; // the last number that this pass takes in
        if (chunk && chunk->last >= recnoAt(row)) {
            until = chunk->last;
        } else {
            // Between two chunks, or after the last: the rows before the next chunk make chunks of their own.
            Query next(db, "SELECT first FROM " + target.chunks + " WHERE first > ?1 ORDER BY first LIMIT 1");
            sqlite3_bind_int64(*next, 1, recnoAt(row));
            const int found = next.step();
            if (found != SQLITE_ROW && found != SQLITE_DONE) {
                code = found;
                break;
            }
            until = found == SQLITE_ROW ? sqlite3_column_int64(*next, 0) - 1 : INT64_MAX;
            chunk.reset();
            old.cells.clear();
        }
        size_t kept = 0;
        for (; row < count && recnoAt(row) <= until; ++row) {
            for (; kept < old.size() && old.recno(kept) < recnoAt(row); ++kept)
                merged.cells.insert(merged.cells.end(), old.at(kept), old.at(kept) + width);
            if (kept < old.size() && old.recno(kept) == recnoAt(row))
                ++kept;
            merged.cells.insert(merged.cells.end(), cells.begin() + std::ptrdiff_t(row * width),
                                cells.begin() + std::ptrdiff_t((row + 1) * width));
        }
        for (; kept < old.size(); ++kept)
            merged.cells.insert(merged.cells.end(), old.at(kept), old.at(kept) + width);
        if (chunk)
            code = dropChunk(&target, chunk->first);
        if (code == SQLITE_OK)
            code = storeRows(&target, merged);
    }
    sqlite3_free(target.base.zErrMsg);
    return code;
}

int appendPacked(sqlite3* db, const QByteArray& table, int groupColumn, int columns,
                 std::span<const std::int64_t> values)
{
    Table target = tableOf(db, table, groupColumn, columns);
    std::int64_t recno = 0;
    int code = nextRecno(&target, recno);
    ChunkRows rows{target.width(), {}};
    rows.cells.reserve(values.size() / size_t(columns) * size_t(target.width()));
    for (size_t row = 0; row < values.size() / size_t(columns); ++row) {
        rows.cells.push_back(recno++);
        rows.cells.insert(rows.cells.end(), values.begin() + std::ptrdiff_t(row * size_t(columns)),
                          values.begin() + std::ptrdiff_t((row + 1) * size_t(columns)));
    }
    if (code == SQLITE_OK)
        code = storeRows(&target, rows);
    sqlite3_free(target.base.zErrMsg);
    return code;
}

int readPacked(sqlite3* db, const QByteArray& table, int groupColumn, int columns, std::int64_t after,
               std::int64_t count, std::vector<std::int64_t>& cells)
{
    Table source = tableOf(db, table, groupColumn, columns);
    // From the chunk that holds the first number asked for, which begins at or before it.
    Query chunks(db, "SELECT first, grp, count, last, data FROM " + source.chunks +
                         " WHERE first >= (SELECT coalesce(max(first), ?1) FROM " + source.chunks +
                         " WHERE first <= ?1) ORDER BY first");
    if (!chunks.ok())
        return chunks.code();
    sqlite3_bind_int64(*chunks, 1, after < INT64_MAX ? after + 1 : after);
    const size_t width = size_t(source.width());
    ChunkRows rows{source.width(), {}};
    int code = SQLITE_OK;
    for (std::int64_t taken = 0; taken < count && (code = chunks.step()) == SQLITE_ROW;) {
        rows.cells.clear();
        const std::int64_t first = sqlite3_column_int64(*chunks, 0);
        if (!decode(sqlite3_column_blob(*chunks, 4), sqlite3_column_bytes(*chunks, 4), first,
                    sqlite3_column_int64(*chunks, 1), source.group, rows) ||
            !isWhole(rows, first, sqlite3_column_int64(*chunks, 3), sqlite3_column_int64(*chunks, 2)))
            return SQLITE_CORRUPT_VTAB;
        for (size_t row = 0; row < rows.size() && taken < count; ++row) {
            if (rows.recno(row) > after) {
                cells.insert(cells.end(), rows.at(row), rows.at(row) + width);
                ++taken;
            }
        }
    }
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

} // namespace zepir
