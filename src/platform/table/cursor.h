#pragma once

#include "platform/table/rows.h"

#include <chrono>

namespace zepir {

class Database;

/// Where a cursor's changes go: straight to the table, or into a buffer until `save`. A row buffer also saves when
/// the cursor leaves the row. A pessimistic buffer locks a row at its first change, an optimistic one while saving.
enum class Buffering { None = 0, PessimisticRow = 2, OptimisticRow = 3, PessimisticTable = 4, OptimisticTable = 5 };

enum class FieldState { Unchanged = 1, Changed = 2, Appended = 3, AppendedChanged = 4 };

/// A table with an order, a filter and a current row. Deleted rows are hidden. Past the last row there is no current
/// row: `eof()` holds and every field reads empty. Calls that return no Status throw Failure when they fail.
class Cursor {
public:
    /// A cursor over a new, empty table that lives in memory as long as the cursor, its clones or its Rows do.
    static Cursor temporary(const TableDef& definition);
    /// The same, filled with a copy of `rows`, with the tags of their table.
    static Cursor temporary(const Rows& rows);

    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;
    ~Cursor();

    /// A cursor with this one's buffer and locks, and with its own copy of the order, filter and position.
    Cursor clone() const;

    const TableDef& definition() const;
    Database database() const;
    /// The table's name unless it was changed. Filters may qualify fields with either.
    const QString& alias() const;
    void setAlias(const QString& alias);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    /// Grows whenever rows, order or filter may have changed in this process: a view compares it to know when to
    /// reload.
    quint64 revision() const;

    // Order, filter and relation. Changing the order or the filter does not move a cursor that has been used.

    void setOrder(AnyTag tag, Direction direction = Direction::Ascending);
    void clearOrder();
    /// Null in stored order.
    const TagDef* order() const;
    Direction direction() const;
    /// The current row's key in the current order: text, or the value of a key that is one number, date or logical.
    Value keyValue() const;
    /// Adds a tag, or replaces the one of that name. Needs a temporary table or exclusive access.
    void addTag(const TagDef& tag);

    /// Names that are not fields of the table are looked up in `outer`, which must outlive the filter. A condition that
    /// cannot be bound is refused, and the old filter stays.
    Status setFilter(const Expr& condition, const Scope* outer = nullptr);
    /// A second filter, for what an expression cannot say.
    void setRowTest(std::function<bool(const Record&)> test);
    /// Removes both.
    void clearFilter();
    const Expr& filter() const;
    void setShowDeleted(bool show);

    /// From now on shows only the rows whose key in `tag` is the parent's current values of `parentFields`, and goes to
    /// the first of them whenever those change.
    void setRelation(const Cursor& parent, const QStringList& parentFields, AnyTag tag);
    void setRelation(const Cursor& parent, AnyField parentField, AnyTag tag);
    void clearRelation();

    // Reading without moving.

    /// What the cursor shows, in its order.
    Rows rows() const;
    /// All undeleted rows in stored order, whatever the filter and the relation; buffered changes still count.
    Rows allRows() const;
    Rows matching(AnyField field, const AnyValue& value) const { return rows().matching(field, value); }
    Rows::Iterator begin() const { return rows().begin(); }
    std::default_sentinel_t end() const { return {}; }
    qint64 count() const { return rows().count(); }
    std::optional<Record> recordAt(RecNo recno) const;
    /// The rows with these numbers that exist, in no particular order; without a buffer, one statement for each
    /// thousand numbers.
    std::vector<Record> recordsAt(const std::vector<RecNo>& numbers) const;
    /// The texts of a few fields of the undeleted rows whose whole number field `key` holds one of `values`, in no
    /// particular order; without a buffer, one statement for each few hundred values, and the rest of a row unread.
    std::vector<QStringList> textsOf(AnyField key, const std::vector<int>& values, const QList<AnyField>& fields) const;

    // Moving. Each call tells whether it arrived.

    bool first();
    bool last();
    /// From the last row, goes past it.
    bool next();
    /// From the first row, stays there and sets `bof()`; from past the last, goes to the last.
    bool previous();
    bool skip(qint64 rows);
    /// Also reaches deleted and filtered rows, and knows a saved row by the negative number that it had. 0, or a number
    /// of no row, goes past the last row.
    bool goTo(RecNo recno);
    /// To the first row with this key (or these leading pieces) in the current order or in `tag`; else past the last
    /// row.
    bool seek(const KeyValues& key);
    bool seek(AnyTag tag, const KeyValues& key);
    /// To the first row whose key text begins with `prefix`; else past the last row.
    bool seekPrefix(const QString& prefix);
    /// As seekPrefix for text and seek for other values, but a miss stops on the row that follows, if there is one.
    bool seekNearest(const AnyValue& key);
    /// To the first of `rows`, which come from this cursor; else past the last row.
    bool locate(const Rows& rows);
    /// Reads the current row again, to see what other stations have done.
    void refresh();

    bool eof() const { return recno() == 0; }
    bool bof() const;
    RecNo recno() const { return record().recno(); }

    // The current row.

    /// The reference holds until the cursor is used again.
    const Record& record() const;
    Value value(AnyField field) const { return record().value(field); }
    template <class T>
    T get(AnyField field) const
    {
        return record().get<T>(field);
    }
    template <class Table, class T>
    T operator[](Field<Table, T> field) const
    {
        return record()[field];
    }
    bool isDeleted() const { return record().isDeleted(); }

    // Writing. Without a buffer each call is a write of its own: gather fields in a Record, and rows in a Transaction.

    void set(AnyField field, const AnyValue& value) { trySet(field, value).orThrow(); }
    Status trySet(AnyField field, const AnyValue& value);
    /// Writes the fields that were set in `row` to the row that it was read from. The cursor does not move.
    void update(const Record& row);
    /// Changes the rows with these numbers as `Rows::update` does, under this cursor's locks and buffer, and returns
    /// their number. The cursor does not move.
    qint64 update(const std::vector<RecNo>& numbers, const std::function<void(Record&)>& change);
    /// The same with an edit that gives each row the fields set in `values`, or its deletion mark.
    qint64 assign(const std::vector<RecNo>& numbers, const Record& values);
    /// Adds a row and moves to it. A row of another table gives the fields whose names match.
    RecNo append(Record row);
    RecNo appendBlank() { return append(blank()); }
    qint64 appendAll(const Rows& rows);
    /// Adds the rows in their order, which without a buffer makes their keys on all cores. The cursor does not move.
    /// `onRow` hears of each row added.
    void appendAll(std::vector<Record> rows, const std::function<void(qint64)>& onRow = {});
    /// The same for rows whose stored order means nothing: they are stored in the order of `tag`, equal keys as given,
    /// so that SQLite writes the tag's index from one end to the other rather than all over it.
    void appendAllInOrderOf(AnyTag tag, std::vector<Record> rows);
    /// Adds `count` rows that fill only the integer fields at `fields`, row i with what `values(i, row)` puts in
    /// `row`, one number a field; the other fields are blank. For bulk work: without a buffer, a row rule or a key of
    /// the table's own, no record is made for a row.
    void appendNumbers(std::span<const int> fields, qint64 count, const NumberRow& values);
    /// Adds a row for each of `rows`, in their order, in which each pair's second field, of this table, holds the
    /// first, of theirs; the other fields, and the deletion mark, are those of `rest`, a row of this table. Returns
    /// the number added; the cursor does not move. For bulk work: without a buffer, a row rule or a key of this
    /// table's own, and where SQLite alone answers `rows`, no row is made for a copy of fields that hold the same.
    qint64 appendCopies(const Rows& rows, const std::vector<std::pair<AnyField, AnyField>>& fields, const Record& rest);
    /// Gives the rows with these numbers, the i-th with what `values(i, row)` puts in `row`, the integer fields at
    /// `fields`; their other fields become blank and their deletion mark goes. A packed table stores each of its
    /// chunks that they fall in again once, where a write of each row would store it for every row.
    void rewriteNumbers(const std::vector<RecNo>& numbers, std::span<const int> fields, const NumberRow& values);
    Record blank() const;
    /// Sets or clears the deletion mark; the row stays current.
    void remove();
    void recall();
    /// Erases every row for good, at once, and drops the buffer. Refused while another holds a lock in the table.
    void zap();

    // The buffer.

    Buffering buffering() const;
    /// The buffer must be empty.
    void setBuffering(Buffering buffering);
    bool hasChanges() const;
    /// Stored rows by number, then new rows as they were added.
    std::vector<RecNo> pendingRows() const;
    bool isModified() const;
    FieldState fieldState(AnyField field) const;
    FieldState deletionState() const;
    /// What the field held before the buffered change.
    Value oldValue(AnyField field) const;
    /// Writes all pending rows or none, only their changed fields, over whatever others have stored. If a surrounding
    /// Transaction rolls back, they are pending again. The locks that the changes took end; those from `lock` stay.
    Status save();
    Status saveRow(RecNo recno);
    /// Drops the pending changes, and the locks that only they needed.
    void revert();
    void revertRow(RecNo recno);

    // Locks. Cursors of one DataSession, and clones, never refuse each other.

    /// Locks the current row and reads it again; false if another holds it for all of `wait`.
    bool lock(std::chrono::milliseconds wait = {});
    bool lockRow(RecNo recno, std::chrono::milliseconds wait = {});
    /// Locks these stored rows as lockRow does, in their order, but consecutive numbers by one lock. Returns the first
    /// row that another holds, with those before it locked, or 0. The cursor does not move.
    RecNo lockRows(const std::vector<RecNo>& numbers, std::chrono::milliseconds wait = {});
    /// A lock that belongs to no row, for "look, then add" steps. It does not keep others from writing.
    bool lockHeader(std::chrono::milliseconds wait = {});
    bool holdsLock(RecNo recno) const;
    /// Only looks, so it never disturbs a station that is about to lock.
    bool isLockedByOther(RecNo recno) const;
    void unlockRow(RecNo recno);
    void unlockAll();
    /// How long a change waits for a row that another station holds; one second at first.
    void setLockWait(std::chrono::milliseconds wait);

private:
    friend class Database;
    friend class DataSession;
    struct State;

    explicit Cursor(std::shared_ptr<RowStore> store);

    std::shared_ptr<State> state_;
};

/// A cursor over a declared table. It adds no data, and passes wherever a Cursor is wanted.
template <class Table>
class CursorOf : public Cursor {
public:
    using Row = RecordOf<Table>;

    /// `cursor` must be over this table.
    explicit CursorOf(Cursor cursor) : Cursor(std::move(cursor)) {}
    static CursorOf temporary() { return CursorOf(Cursor::temporary(Table::definition())); }
    CursorOf clone() const { return CursorOf(Cursor::clone()); }

    RowsOf<Table> rows() const { return RowsOf<Table>(Cursor::rows()); }
    RowsOf<Table> allRows() const { return RowsOf<Table>(Cursor::allRows()); }

    using Cursor::update;
    qint64 update(const std::vector<RecNo>& numbers, const std::function<void(Row&)>& change)
    {
        return Cursor::update(numbers, [&change](Record& row) {
            Row typed(std::move(row));
            change(typed);
            row = std::move(typed);
        });
    }
    auto begin() const { return rows().begin(); }
    Row record() const { return Row(Cursor::record()); }
    Row blank() const { return Row(Cursor::blank()); }
    std::optional<Row> recordAt(RecNo recno) const { return std::optional<Row>(Cursor::recordAt(recno)); }

    template <class T>
    RowsOf<Table> matching(Field<Table, T> field, const std::type_identity_t<T>& value) const
    {
        return rows().matching(field, value);
    }
    /// The first matching row; the cursor does not move.
    template <class T>
    std::optional<Row> find(Field<Table, T> field, const std::type_identity_t<T>& value) const
    {
        return matching(field, value).first();
    }
    template <class T>
    T operator[](Field<Table, T> field) const
    {
        return get<T>(field.index);
    }
    template <class T>
    void set(Field<Table, T> field, const std::type_identity_t<T>& value)
    {
        Cursor::set(field.index, value);
    }
};

} // namespace zepir
