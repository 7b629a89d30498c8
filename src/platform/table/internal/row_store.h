#pragma once

#include "platform/table/cursor.h"
#include "platform/table/internal/row_buffer.h"
#include "platform/table/internal/stored_table.h"

#include <unordered_map>

namespace zepir {

/// A table as one cursor and its clones see and change it: the stored rows under their buffer, and their locks.
class RowStore : public std::enable_shared_from_this<RowStore> {
public:
    RowStore(std::shared_ptr<Connection> connection, StoredTable& table);
    ~RowStore();

    const std::shared_ptr<Connection>& connection() const { return connection_; }
    StoredTable& table() const { return table_; }
    const RowBuffer& buffer() const { return buffer_; }
    quint64 revision() const { return table_.revision() + buffer_.revision(); }

    /// The number that a new row got when it was saved; any other number as it is.
    RecNo resolved(RecNo recno) const;
    std::optional<Record> read(RecNo recno) const;

    /// Returns the row as it now stands.
    Record append(Record row);
    /// Applies the fields that were set in `row`.
    void change(const Record& row);
    /// Locks each row, reads it again and applies what `edit` sets. If one fails, none is changed.
    qint64 changeEach(const std::function<std::vector<RecNo>()>& choose, const std::function<void(Record&)>& edit);
    /// The same for the rows of a question to this store's table, which without a buffer are read only once.
    qint64 changeAll(const Rows& rows, const std::function<void(Record&)>& edit);
    qint64 appendAll(const Rows& rows);
    void appendAll(std::vector<Record> rows, const std::function<void(qint64)>& onRow);
    /// The rows in the order of `order`'s keys, equal keys as given.
    void appendAllInOrderOf(const Index& order, std::vector<Record> rows);
    void appendNumbers(std::span<const int> fields, qint64 count, const NumberRow& values);
    /// The rows of another table's selection, as Cursor::appendCopies takes them: `fields` pairs a field of the
    /// source with one of this table.
    qint64 appendCopies(const RowStore& source, const Selection& selection,
                        const std::vector<std::pair<int, int>>& fields, const Record& rest);
    void rewriteNumbers(const std::vector<RecNo>& numbers, std::span<const int> fields, const NumberRow& values);
    /// Gives the fields set in `values` to the rows, as `changeAll` and `changeEach` do with an edit that sets them;
    /// without a buffer by one statement for each way in which the row rule stamps them, where the keys allow it.
    qint64 assignAll(const Rows& rows, const Selection& selection, const Record& values);
    qint64 assignEach(const std::vector<RecNo>& numbers, const Record& values);
    void zap();

    void save(const std::vector<RecNo>& numbers);
    void revert(RecNo recno);

    bool lock(RecNo recno, std::chrono::milliseconds wait);
    /// Locks the rows in their order, each run of consecutive numbers at once where nobody holds one of them. Returns
    /// the first that another holds for all of `wait`, the rows before it locked, or 0.
    RecNo lockEach(const std::vector<RecNo>& numbers, std::chrono::milliseconds wait);
    bool holdsLock(RecNo recno) const;
    void unlock(RecNo recno);
    void unlockAll();

    QString alias;
    Buffering buffering = Buffering::None;
    bool readOnly = false;
    LockOwner owner = newLockOwner();
    std::chrono::milliseconds lockWait{1000};

private:
    struct SavedRow {
        PendingRow pending;
        RecNo storedAs;
    };

    bool isBuffered() const { return buffering != Buffering::None; }
    bool isPessimistic() const;
    void requireWritable() const;
    Record readStored(RecNo recno) const;
    void insistOnLock(RecNo recno, const std::function<bool()>& tryLock) const;
    void lockForEditing(RecNo recno);
    void lockForWriting(RecNo recno);

    Record insert(Record row, bool isChanged);
    void update(const Record& row, const QBitArray& changed);
    void update(const Record& stored, const Record& row, const QBitArray& changed);
    void changeStored(const std::vector<RecNo>& numbers, const std::function<void(Record&)>& edit);
    /// Changes one stored row read in this transaction; false once `edit` has written to the table itself.
    bool changeRead(const Record& stored, const std::function<void(Record&)>& edit, StoredTable::Updates& updates);
    /// Applies the row rule to a row about to be written, of which `changed` (as from Cells::touched) was set.
    void ruled(Record& row, const QBitArray& changed, bool isNew) const;
    void bufferChange(const Record& row, const QBitArray& changed);
    using Reader = std::function<void(const QByteArray& columns, const std::function<void(const Statement&)>& visit)>;
    /// The set statements of assignAll and assignEach for the rows that `read` visits, which must be `expected` unless
    /// that is negative; false, with nothing written, where they cannot stand for the row-by-row path.
    bool assignRead(const Record& values, const Reader& read, qint64 expected, qint64& count);
    /// The set statements of assignEach: the rows are grouped by SQLite itself, and those that the rule stamps alike
    /// are written by one statement. False, with nothing written, where they cannot stand for the row-by-row path.
    bool assignGrouped(const Record& values, const std::vector<RecNo>& wanted);
    /// Where a few of the rows hold alike what the rule reads, all of them likely do: they are then written by one
    /// statement that tests each row as it writes it, and so reads none before. False, with nothing written, where
    /// a row holds something else.
    bool assignAlike(const Record& values, const std::vector<RecNo>& wanted);
    RecNo write(const PendingRow& row);
    void restore(const std::vector<SavedRow>& rows);

    RowLocks::Holder askedLocks() const { return &connection_; }
    RowLocks::Holder editingLocks() const { return &buffer_; }

    std::shared_ptr<Connection> connection_;
    StoredTable& table_;
    RowBuffer buffer_;
    RecNo lastNewRow_ = 0;
    std::unordered_map<RecNo, RecNo> savedAs_;
};

} // namespace zepir
