#pragma once

#include "platform/core/no_case.h"
#include "platform/os/lock_file.h"
#include "platform/table/database.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_table.h"

#include <sys/types.h>

namespace zepir {

/// What the handles of one Database share: the open file, its lock file, its tables and its transactions.
class Connection {
public:
    /// An empty path is a new database in memory.
    Connection(QString path, OpenMode mode);
    /// For reading through a connection that needs no test and no lock.
    Connection(QString path, std::unique_ptr<Sqlite> sqlite);

    const QString& path() const { return path_; }
    OpenMode mode() const { return mode_; }
    bool isOpen() const { return sqlite_ != nullptr; }
    void close();
    void reopen(OpenMode mode);

    Sqlite& sqlite() const;
    void requireWritable() const;
    void requireExclusive() const;

    /// An empty name is the file's only table.
    StoredTable& table(const QString& name);
    void retire(const QString& name);

    /// Returns the number by which the transaction is ended.
    int begin(Transaction::Kind kind);
    void commit(int transaction);
    void rollBack(int transaction) noexcept;
    int level() const { return int(levels_.size()); }
    /// Runs `undo` if what has been written so far is rolled back. Outside a transaction it never is.
    void onRollBack(std::function<void()> undo);
    /// Outside a transaction, releases the locks that were taken for writing.
    void unlockWritten();
    /// The time for the row rule's stamps: the clock is read once for each outermost transaction.
    DateTime stamp();
    /// The number of the outermost transaction in progress, unique within the process; 0 outside one.
    quint64 writeRun() const { return levels_.empty() ? 0 : run_; }

    bool rowRulesEnabled = true;

private:
    struct Level {
        int transaction;
        Transaction::Kind kind;
        std::vector<std::function<void()>> undo = {};
        bool whole = false;     ///< nothing within it is undone in part
        bool savepoint = false; ///< nested, and undone in part
        qint64 rowsBefore = 0;  ///< written by the connection when it began
    };

    void open(OpenMode mode);
    void reattachTables();
    void requireLiveTransaction() const;
    void rollBackInnermost() noexcept;

    QString path_;
    OpenMode mode_;
    std::unique_ptr<LockFile> lockFile_;
    std::unique_ptr<Sqlite> sqlite_;
    /// The handle of the last close, kept with the schema that it has read, which costs more to read again than the
    /// rest of opening; it serves again while the path names the same file. SQLite itself notices what others wrote.
    std::unique_ptr<Sqlite> closed_;
    std::optional<std::pair<dev_t, ino_t>> closedIdentity_;
    NoCaseMap<std::unique_ptr<StoredTable>> tables_;
    std::vector<std::unique_ptr<StoredTable>> retired_;
    std::vector<Level> levels_;
    int lastTransaction_ = 0;
    std::optional<DateTime> stamp_;
    quint64 run_ = 0;
};

/// Bytes of a lock file: all who have the database open hold the first, and who creates it holds the second.
constexpr qint64 kOpenByte = 0;
constexpr qint64 kCreationByte = 1;

Error inUseError(const QString& path);

} // namespace zepir
