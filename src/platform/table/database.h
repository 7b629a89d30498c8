#pragma once

#include "platform/table/cursor.h"

#include <QStringList>

namespace zepir {

class Connection;
class Transaction;

enum class OpenMode {
    Shared,
    Exclusive, ///< refused while anyone else has the file open, and refuses everyone else
    ReadOnly,  ///< shared; also for a file or folder that cannot be written
};

/// One opening of one database file. Copies are handles to the same opening, and share its transaction; it ends with
/// `close`, or when the last handle and cursor are gone. Opening the file again makes, in effect, another station.
/// Calls that return no Status or Result throw Failure when they fail.
class Database {
public:
    /// A handle to nothing.
    Database() = default;

    /// A missing, foreign, damaged, read-only or busy file is refused (see errors.h) and left as it is.
    static Result<Database> open(const QString& path, OpenMode mode = OpenMode::Shared);
    /// Makes the whole file or none, and never replaces one. `beforeTable` is told of each table in turn.
    static Result<Database> create(const QString& path, const QList<TableDef>& tables, OpenMode mode = OpenMode::Shared,
                                   const std::function<void(const TableDef&)>& beforeTable = {});
    /// Opens the file, making it first if it is missing; safe when two stations do so at once.
    static Result<Database> openOrCreate(const QString& path, const QList<TableDef>& tables);
    static Database inMemory(const QList<TableDef>& tables = {});

    bool isOpen() const;
    QString path() const;
    OpenMode mode() const;
    /// Closes the file for all handles and cursors; using them then throws.
    void close();
    /// Opens the file again after `close`, or changes the mode; cursors work on. A refused change keeps the old mode.
    Status reopen(OpenMode mode);
    bool operator==(const Database&) const = default;

    /// In creation order.
    QStringList tableNames() const;
    bool hasTable(const QString& name) const;
    /// The declaration that the file itself carries.
    TableDef storedDefinition(const QString& name) const;
    /// Whether the file has an index for each of these tags.
    bool hasTagsOf(const TableDef& definition) const;
    Status createTable(const TableDef& definition);
    Status dropTable(const QString& name);
    /// Gives a table other fields or tags, keeping its rows and their values by field name. Needs exclusive access.
    Status restructure(const TableDef& definition);

    /// A new unbuffered cursor on the first row. Without a name: on the only table of a free table's file.
    Cursor cursor(const QString& table = {}) const;
    /// Fails if the stored table has another structure.
    Cursor cursor(const TableDef& definition) const;
    template <class Table>
    CursorOf<Table> cursor() const
    {
        return CursorOf<Table>(cursor(Table::definition()));
    }

    /// All undeleted rows: `db.rows<UCTYVYK>().matching(UCTYVYK::hciv, number).sum(UCTYVYK::vbod)`.
    Rows rows(const QString& table = {}) const;
    Rows rows(const TableDef& definition) const;
    template <class Table>
    RowsOf<Table> rows() const
    {
        return RowsOf<Table>(rows(Table::definition()));
    }
    template <class Table, class T>
    RowsOf<Table> matching(Field<Table, T> field, const std::type_identity_t<T>& value) const
    {
        return rows<Table>().matching(field, value);
    }
    /// `if (const auto insurer = db.find(POJISTOV::kod, "111")) ...`
    template <class Table, class T>
    std::optional<RecordOf<Table>> find(Field<Table, T> field, const std::type_identity_t<T>& value) const
    {
        return matching(field, value).first();
    }
    /// Adds `row` to the table that it belongs to.
    RecNo append(const Record& row) const;
    /// Writes the fields that were set in `row` since it was read.
    void update(const Record& row) const;

    /// Runs `work` in one Transaction. A Failure that it throws undoes everything and becomes the result.
    Status transact(const std::function<void()>& work) const;
    /// The same, for work that changes more pages than the usual cache holds: a cache that holds them all for the
    /// transaction's length keeps SQLite from writing them to the file, and syncing its journal, before the commit.
    Status transactLarge(const std::function<void()>& work) const;
    /// The same, for work that is kept whole or not at all: the transactions nested in it take no savepoints, each of
    /// which would copy every page that it changes, and a failure in any of them undoes all of it, even where the work
    /// goes on past it. Within another transaction it is `transact`.
    Status transactWhole(const std::function<void()>& work) const;
    /// Runs `work`, which writes many transactions into the same large tables, with the larger cache between them too.
    void withLargeCache(const std::function<void()>& work) const;
    /// Runs `work`, which reads its tables once from end to end, with a small cache: pages read once need no room.
    void withSmallCache(const std::function<void()>& work) const;
    int transactionLevel() const;
    /// Changes whenever another opening of the file, another station's or this process's own, has committed since.
    /// With a cursor's revision, which follows this opening's writes, it tells a cache that rows may have changed.
    qint64 dataVersion() const;
    /// While off, rows are written as they are, with the stamps that they bring.
    void setRowRulesEnabled(bool enabled);

    /// Erases the rows marked deleted, in one table or in all. Needs exclusive access.
    Status pack(const QString& table = {});
    /// Computes all keys anew and rebuilds the tags, of one table or of all. Needs exclusive access.
    Status reindex(const QString& table = {});
    /// The same, with `work` done while the table has no tags: loading it in bulk, or mending keys that repeat. `work`
    /// can read the table in stored order only.
    Status reindex(const QString& table, const std::function<void()>& work);
    /// Gives unused space back to the disk. Needs exclusive access.
    Status vacuum();
    /// Drops the triggers, the word index's own and any added from outside, and returns what `restoreTriggers` needs.
    QStringList removeTriggers();
    void restoreTriggers(const QStringList& triggers);
    bool hasTrigger(const QString& name) const;
    /// Replaces the trigger of that name by one statement, which the program makes of names and numbers alone; an
    /// empty statement only drops it.
    void setTrigger(const QString& name, const QString& statement) const;
    /// Reads the whole file; returns what is wrong with it, or nothing.
    QStringList checkIntegrity() const;
    /// Whether the tag finds each of the `count` rows last stored, deleted ones too, by its key: a quick test of one
    /// index, by one statement.
    bool findsNewestRows(const QString& table, const QString& tag, int count) const;
    /// The same for a tag named after a field of the table, found by the file's schema alone, so that the table's
    /// description is not read: nothing when the file holds no index of that name, true when it has no such field.
    std::optional<bool> findsNewestRowsByItsField(const QString& table, const QString& tag, int count) const;
    /// Writes a consistent copy while others work. `target` is replaced only by a complete copy.
    Status snapshot(const QString& target) const;

    /// The file's own bytes as of one moment, for packing them without a copy. While it lives, a read transaction
    /// keeps other stations from writing, as a snapshot does while it copies.
    class FrozenBytes {
    public:
        qint64 size() const { return size_; }
        bool read(char* data, qint64 size, qint64 offset) const;

    private:
        friend class Database;
        FrozenBytes(const Database& database);
        std::shared_ptr<Connection> connection_;
        std::shared_ptr<Transaction> transaction_;
        qint64 size_ = 0;
    };
    FrozenBytes frozenBytes() const;

private:
    friend class Cursor;
    friend class Transaction;

    explicit Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
    Connection& connection() const;
    std::shared_ptr<RowStore> storeOf(const QString& table) const;
    std::shared_ptr<RowStore> storeOf(const TableDef& definition) const;

    std::shared_ptr<Connection> connection_;
};

/// Everything written to the database until `commit`, or nothing: leaving the scope rolls back. Transactions nest.
/// Other stations cannot write meanwhile, so none may span a dialog, a pause or a network call.
class Transaction {
public:
    enum Kind {
        Write,
        Read,  ///< one unchanging view, and much faster seeks
        Whole, ///< a write kept whole or not at all; see Database::transactWhole
    };

    explicit Transaction(const Database& database, Kind kind = Write);
    explicit Transaction(std::shared_ptr<Connection> connection, Kind kind = Write);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// A commit that fails has rolled back.
    Status commit();
    void rollback();

private:
    std::shared_ptr<Connection> connection_;
    int number_;
};

/// Asked, outside transactions, when a lock or the file is still busy after the wait; true tries again.
void setRetryHandler(std::function<bool(const Error&)> handler);

} // namespace zepir
