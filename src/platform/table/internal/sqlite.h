#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zepir {

class Sqlite;

/// A prepared statement on loan from its connection's cache. Parameters are bound in their order.
class Statement {
public:
    Statement(Sqlite& sqlite, QByteArray sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    /// From here on, texts and blobs are bound without a copy, so they must stay until the last step.
    Statement& bindInPlace()
    {
        inPlace_ = true;
        return *this;
    }
    Statement& bind(qint64 number);
    Statement& bindNull();
    Statement& bindText(QByteArrayView utf8);
    Statement& bindBlob(QByteArrayView bytes);

    /// True while it yields a row.
    bool step();
    qint64 number(int column) const;
    /// Valid until the next step.
    QByteArrayView bytes(int column) const;
    QString text(int column) const { return QString::fromUtf8(bytes(column)); }

private:
    Statement& bound(int code);

    Sqlite& sqlite_;
    QByteArray sql_;
    sqlite3_stmt* handle_;
    int parameter_ = 0;
    bool started_ = false;
    bool inPlace_ = false;
};

/// An SQLite connection whose every error is a Failure with a Czech text.
class Sqlite {
public:
    enum class Access { ReadOnly, ReadWrite, Create };

    /// Does not read the file yet. An empty path is a database in memory.
    Sqlite(const QString& path, Access access);
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    ~Sqlite();

    /// Runs statements that take no parameters and are not worth caching.
    void execute(const QByteArray& sql);
    qint64 numberOf(const QByteArray& query);
    qint64 lastInsertedRow() const;
    /// Of the last INSERT, UPDATE or DELETE.
    qint64 changedRows() const;
    bool isInTransaction() const;
    /// Grows with every row that this connection writes, by a trigger too.
    qint64 rowsWritten() const;
    /// Moves when another connection has written the file, as this connection last found it.
    quint32 fileVersion() const;
    /// By the schema already read, so that no statement is compiled; names are compared as SQL compares them.
    bool hasColumn(const QString& table, const QString& column) const;
    /// The same for a table or virtual table, not a view.
    bool hasTable(const QString& table) const;
    /// Whether the file's schema is still the one that this connection was last asked about here.
    bool isSchemaAsLastSeen();
    /// Gives back the cached pages, but keeps the schema.
    void releaseMemory();
    /// As the pragma counts it: pages, or kilobytes when negative. Setting it cannot fail, so a guard can restore it.
    qint64 cacheSize() { return numberOf("PRAGMA cache_size"); }
    void setCacheSize(qint64 size) noexcept;
    bool isReadOnly() const;

    /// These two look at the file itself, so no journal is played back and nothing is written.
    QByteArray readHeader(int size) const;
    qint64 fileSize() const;
    bool readAt(char* data, qint64 size, qint64 offset) const;

    /// Appends rows to a packed table, whole chunks at a time (see packed_rows.h).
    void appendPacked(const QByteArray& table, int groupColumn, int columns, std::span<const qint64> values);
    void rewritePacked(const QByteArray& table, int groupColumn, int columns, std::span<const qint64> cells);
    /// The record number and the columns of at most `count` rows after `after`, row by row.
    std::vector<std::int64_t> readPacked(const QByteArray& table, int groupColumn, int columns, qint64 after,
                                         qint64 count);

    /// Copies the whole database into `target`, as of one moment.
    void copyTo(Sqlite& target);

private:
    friend class Statement;

    Error errorOf(int code) const;
    void check(int code) const;
    /// Of the calls that read a packed table's chunks outside a statement, whose damage SQLite does not remember.
    void checkPacked(int code, const QByteArray& table) const;

    QString path_;
    sqlite3* handle_ = nullptr;
    QHash<QByteArray, sqlite3_stmt*> cache_;
    QByteArray lastSql_; // the statement given back last, kept out of the cache
    sqlite3_stmt* lastHandle_ = nullptr;
    qint64 seenSchema_ = -1;
};

/// A name in SQL. Several field names are keywords.
QByteArray quoted(const QString& name);

/// Whether the handler given to setRetryHandler wants another try.
bool wantsRetry(const Error& error);

} // namespace zepir
