#pragma once

#include "platform/table/internal/index.h"
#include "platform/table/internal/recent_answers.h"
#include "platform/table/internal/row_locks.h"

#include <QVarLengthArray>

#include <array>
#include <functional>
#include <map>
#include <span>

namespace zepir {

class Connection;
class Sqlite;

/// One table of one connection: its rows as they are stored, with no buffer, lock test or row rule.
class StoredTable {
public:
    StoredTable(Connection& connection, const TableDef& definition);

    const TableDef& definition() const { return *definition_; }
    /// Takes the captions and the rule of a declaration with the same structure; refuses any other.
    void adopt(const TableDef& declared);
    /// After the stored tags were changed.
    void redefine(const TableDef& definition);
    /// After the table was dropped or given other fields: its cursors can only fail.
    void retire() { retired_ = true; }

    Sqlite& sqlite() const;
    RowLocks& locks() { return locks_; }
    /// Grows with every write and rollback of this connection.
    quint64 revision() const { return revision_; }
    void markChanged() { ++revision_; }
    RecentAnswers& answers() const { return answers_; }
    /// The rows added or updated since that revision; nothing when they are many, or when more than that has happened.
    std::optional<std::vector<RecNo>> writtenSince(quint64 revision) const;

    const IndexPtr& tag(AnyTag tag) const { return tags_[definition_->tagPositionOf(tag)]; }
    /// The best tag that begins with the field, or null.
    const IndexPtr& leadingTag(int field) const { return leadingTags_[field]; }
    /// That tag, or else the field's own column.
    const IndexPtr& indexFor(int field);

    const QByteArray& sqlName() const { return sqlName_; }
    /// What `decode` expects a query to select.
    const QByteArray& columns() const { return whole_.columns; }
    Record decode(const Statement& query) const { return decode(query, whole_); }

    /// Which fields a query selects, as `decode` reads them; the deletion mark and the number come last.
    struct Reading {
        QByteArray columns;
        std::vector<std::pair<int, int>> texts; ///< field and column of each that holds bytes
        std::vector<std::pair<int, int>> numbers;
    };
    /// For reading only these fields of many rows: the others are left empty.
    Reading readingOf(const std::vector<int>& fields) const;
    const Reading& wholeReading() const { return whole_; }
    Record decode(const Statement& query, const Reading& reading) const;

    Record blank() const { return Record(definition_); }
    /// A row of any table as a row of this one, with the fields whose names match.
    Record conformed(Record row) const;

    std::optional<Record> read(RecNo recno) const;
    /// The stored rows among these numbers, read by one statement, in no particular order.
    std::vector<Record> readAll(const std::vector<RecNo>& numbers) const;
    /// A positive `recno` is kept as the row's number.
    RecNo insert(const Record& row, RecNo recno = 0);
    /// New rows, numbered in their order, or in the order of `order`'s keys. Their keys are made on all cores before
    /// they are written, and each row is dropped once written.
    void insertAll(std::span<Record> rows, const std::function<void(qint64)>& onRow, const Index* order = nullptr);
    /// The same for rows that fill only integer fields, given as numbers; for a table with no key column.
    void insertNumbers(std::span<const int> fields, qint64 count, const NumberRow& values);
    /// Gives the rows of a packed table with these numbers, in their order, what `values` puts in the fields at
    /// `fields`, the others blank and no deletion mark, storing each chunk that they fall in again once.
    void rewriteNumbers(std::span<const RecNo> numbers, std::span<const int> fields, const NumberRow& values);
    bool hasKeyColumns() const { return !keyColumns_.empty(); }

    /// New rows made of the values that a query of another table selects, for a table with no key column: gathered a
    /// block at a time and written by statements of many rows, with no row decoded or made for them. Nothing is
    /// written before `flush`, which the owner calls before anything else reads the table.
    class Copies {
    public:
        /// A query's first columns go to `fields`, one by one, each of which holds its column's values as they are
        /// stored (Cells::holdsAsStored); the other fields, and the deletion mark, take what `rest` holds.
        Copies(StoredTable& table, std::vector<int> fields, Record rest);
        /// The row at which the query stands.
        void add(const Statement& query);
        void flush();

    private:
        StoredTable& table_;
        std::vector<int> fields_;
        std::vector<int> slots_; ///< of each field, its place in `fields_`, or -1
        Record rest_;
        size_t form_;
        std::vector<qint64> cells_; ///< of each row gathered, a number or the offset and size in `bytes_` of each field
        QByteArray bytes_;
        size_t rows_ = 0;
    };
    void update(const Record& before, const Record& after);

    /// Updates of many rows gathered into one statement for each set of equal assignments, for bulk work whose rows
    /// change alike. Nothing is written before `flush`, which the owner calls before anything else reads the table.
    class Updates {
    public:
        explicit Updates(StoredTable& table) : table_(table) {}
        void add(const Record& before, const Record& after);
        void flush();

    private:
        struct Group {
            QByteArray assignments;
            Record values;
            std::vector<int> fields;
            std::vector<std::pair<const Index*, Key>> keys;
            QByteArray rows = "[";
            std::vector<RecNo> numbers = {};
        };

        StoredTable& table_;
        QHash<QByteArray, Group> groups_;
    };
    /// Whether each key that reads a field marked in `fields` (as from Cells::touched) reads only fields marked in
    /// `known`, so that rows which agree in those have one key.
    bool keysFollow(const QBitArray& fields, const QBitArray& known) const;
    /// Gives the marked fields of `values`, with the keys that read them, to the rows of a JSON array of numbers, by
    /// one statement. The keys must follow from `values`.
    void assign(const Record& values, const QBitArray& fields, const QByteArray& numbers);
    /// The same only for those of the rows that hold what one of `held` holds in the fields at `positions` and in its
    /// deletion mark.
    /// Returns the number of rows written.
    qint64 assignWhereHeld(const Record& values, const QBitArray& fields, const QByteArray& numbers,
                           const std::vector<const Record*>& held, const std::vector<int>& positions);

    void eraseAll();
    void eraseDeleted();
    void recomputeKeys();

private:
    /// What an update assigns, and the values that it binds.
    struct Assignments {
        QByteArray sql;
        std::vector<int> fields;
        std::vector<std::pair<const Index*, Key>> keys;
    };

    Assignments assignmentsOf(const Record& before, const Record& after) const;
    Sqlite& sqliteForWriting();
    /// Which fields, and whether the deletion mark and the record number, a row's INSERT writes, one byte each.
    QVarLengthArray<char, 64> writtenOf(const Record& row) const;
    /// The position of the INSERT form of the fields, the deletion mark and the record number that `written` marks,
    /// and of the keys. It may mark more of them.
    size_t insertFormFor(QVarLengthArray<char, 64>& written);
    void bindRow(Statement& insert, const QByteArray& written, const Record& row, RecNo recno,
                 std::span<const Key> keys) const;
    /// Puts the rows, and their keys in `keys` (one for each key column, row by row), in the order of `order`'s keys,
    /// equal keys as given.
    void sortByKey(std::span<Record> rows, std::vector<Key>& keys, const Index& order) const;
    RecNo insert(const Record& row, RecNo recno, std::span<const Key> keys);
    RecNo noteWritten(RecNo recno);
    /// After a statement that added `rows` rows, the last of them numbered `last`.
    void noteInserted(RecNo last, size_t rows);
    void bindField(Statement& statement, const Record& row, int position) const;
    void bindBytes(Statement& statement, int position, QByteArrayView bytes) const;
    /// Prepares the UPDATE of `assign` with the given WHERE, binds its values and hands it to `run`, which binds the
    /// rest; false, and nothing run, where nothing is assigned.
    bool runAssignment(const Record& values, const QBitArray& fields, const QByteArray& where,
                       const std::function<void(Statement&)>& run);

    Connection& connection_;
    std::shared_ptr<const TableDef> definition_;
    std::vector<IndexPtr> tags_;
    std::vector<IndexPtr> keyColumns_;
    std::vector<IndexPtr> leadingTags_;
    std::vector<IndexPtr> plainColumns_;
    std::vector<char> holdsBytes_;
    Reading whole_;
    std::vector<QByteArray> assignments_; // `,"field"=?` for each field
    QByteArray sqlName_;
    QByteArray readSql_;
    struct InsertForm {
        QByteArray written;
        QByteArray head;   ///< from the table to the values
        QByteArray values; ///< the parameters of one row
        int parameters = 0;
        std::map<size_t, QByteArray> statements = {}; ///< by the number of rows
        /// The statement of that many rows.
        const QByteArray& sqlFor(size_t rows);
        /// How many of a run of rows that fill its fields one statement takes.
        size_t rowsPerStatement(size_t run) const;
    };
    std::vector<InsertForm> insertForms_;
    RowLocks locks_;
    quint64 revision_ = 0;
    std::array<std::pair<quint64, RecNo>, 64> lastWrites_{}; // with their revisions, as a ring
    bool retired_ = false;
    mutable RecentAnswers answers_;
};

} // namespace zepir
