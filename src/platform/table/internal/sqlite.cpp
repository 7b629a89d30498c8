#include "platform/table/internal/sqlite.h"

#include "platform/os/file_modes.h"
#include "platform/table/database.h"
#include "platform/table/errors.h"
#include "platform/table/internal/packed_rows.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <sqlite3.h>

#include <utility>

#include <atomic>
#include <cerrno>
#include <limits>
#include <thread>

namespace zepir {
namespace {

constexpr int kCachedStatements = 300;
constexpr int kBusyTries = 5000; // about ten seconds

/// Short, uneven pauses: with SQLite's growing ones, a busy station starves those that have waited longest.
int waitWhileBusy(void*, int tries)
{
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(500, 3500)));
    return tries < kBusyTries;
}

std::function<bool(const Error&)>& retryHandler()
{
    static std::function<bool(const Error&)> handler;
    return handler;
}

/// The handler asks the user, so only the thread that gave it asks it; another gets the failure.
std::atomic<QThread*>& retryThread()
{
    static std::atomic<QThread*> thread = nullptr;
    return thread;
}

sqlite3_file* fileOf(sqlite3* handle)
{
    sqlite3_file* file = nullptr;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return file;
}

bool meansNoSpace(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

/// SQLite binds a null pointer as NULL, which no column holds.
const char* nonNull(QByteArrayView bytes)
{
    return bytes.isEmpty() ? "" : bytes.data();
}

/// A nested transaction copies each page that it changes to a journal of its own, which only a rollback to its start
/// reads. SQLite keeps that journal in memory up to this size, and writes a file only beyond it. It takes the memory in
/// one block of this size: beyond 32 MB the C library maps each block afresh, and the system clears every page that
/// the journal touches again for each statement, where a smaller block is kept and used again.
constexpr int kNestedJournalInMemory = 16 << 20;

void keepNestedJournalsInMemory()
{
    // It takes effect only before SQLite's first use in the process; later it is refused, and the default holds.
    static const bool isSet = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kNestedJournalInMemory) == SQLITE_OK;
    (void)isSet;
}

} // namespace

void setRetryHandler(std::function<bool(const Error&)> handler)
{
    retryHandler() = std::move(handler);
    retryThread() = QThread::currentThread();
}

bool wantsRetry(const Error& error)
{
    return retryHandler() && retryThread() == QThread::currentThread() && retryHandler()(error);
}

QByteArray quoted(const QString& name)
{
    return '"' + name.toUtf8().replace('"', "\"\"") + '"';
}

Statement::Statement(Sqlite& sqlite, QByteArray sql) : sqlite_(sqlite), sql_(std::move(sql)), handle_(nullptr)
{
    // Bulk work runs one statement again and again, which is then found without hashing its text.
    if (sqlite_.lastHandle_ && sqlite_.lastSql_ == sql_)
        handle_ = std::exchange(sqlite_.lastHandle_, nullptr);
    else
        handle_ = sqlite_.cache_.take(sql_);
    if (!handle_) {
        sqlite_.check(sqlite3_prepare_v3(sqlite_.handle_, sql_.constData(), int(sql_.size()), SQLITE_PREPARE_PERSISTENT,
                                         &handle_, nullptr));
    }
}

Statement::~Statement()
{
    sqlite3_reset(handle_);
    // The cached statement must not keep pointers to bytes that are about to go.
    if (inPlace_)
        sqlite3_clear_bindings(handle_);
    if (sqlite_.lastHandle_) {
        if (sqlite_.cache_.size() >= kCachedStatements) {
            for (sqlite3_stmt* cached : std::exchange(sqlite_.cache_, {}))
                sqlite3_finalize(cached);
        }
        // A nested use of the same text has left its own copy there.
        sqlite3_finalize(std::exchange(sqlite_.cache_[sqlite_.lastSql_], sqlite_.lastHandle_));
    }
    sqlite_.lastSql_ = sql_;
    sqlite_.lastHandle_ = handle_;
}

Statement& Statement::bound(int code)
{
    // Checked here, as a row's many binds almost never fail.
    if (code != SQLITE_OK) [[unlikely]]
        sqlite_.check(code);
    return *this;
}

Statement& Statement::bind(qint64 number)
{
    return bound(sqlite3_bind_int64(handle_, ++parameter_, number));
}

Statement& Statement::bindNull()
{
    return bound(sqlite3_bind_null(handle_, ++parameter_));
}

Statement& Statement::bindText(QByteArrayView utf8)
{
    return bound(sqlite3_bind_text64(handle_, ++parameter_, nonNull(utf8), utf8.size(),
                                     inPlace_ ? SQLITE_STATIC : SQLITE_TRANSIENT, SQLITE_UTF8));
}

Statement& Statement::bindBlob(QByteArrayView bytes)
{
    return bound(sqlite3_bind_blob64(handle_, ++parameter_, nonNull(bytes), bytes.size(),
                                     inPlace_ ? SQLITE_STATIC : SQLITE_TRANSIENT));
}

bool Statement::step()
{
    for (;;) {
        const int code = sqlite3_step(handle_);
        if (code == SQLITE_ROW || code == SQLITE_DONE) {
            started_ = true;
            return code == SQLITE_ROW;
        }
        const Error error = sqlite_.errorOf(code);
        sqlite3_reset(handle_);
        if (error.number != TableError::kBusy || started_ || sqlite_.isInTransaction() || !wantsRetry(error))
            throw Failure(error);
    }
}

qint64 Statement::number(int column) const
{
    return sqlite3_column_int64(handle_, column);
}

QByteArrayView Statement::bytes(int column) const
{
    sqlite3_value* const value = sqlite3_column_value(handle_, column);
    const auto* const data = static_cast<const char*>(sqlite3_value_blob(value));
    return {data, data ? sqlite3_value_bytes(value) : 0};
}

Sqlite::Sqlite(const QString& path, Access access) : path_(path)
{
    keepNestedJournalsInMemory();
    const int flags = access == Access::ReadOnly    ? SQLITE_OPEN_READONLY
                      : access == Access::ReadWrite ? SQLITE_OPEN_READWRITE
                                                    : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const QByteArray name = path.isEmpty() ? QByteArray(":memory:") : path.toUtf8();
    const bool isNew = access == Access::Create && !path.isEmpty() && !QFileInfo::exists(path);
    const int code = sqlite3_open_v2(name.constData(), &handle_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        const Error error = errorOf(code);
        sqlite3_close(handle_);
        throw Failure(error);
    }
    // SQLite gives a new file a mode of its own, and its journals take the file's.
    if (isNew)
        restrictFile(path).orThrow();
    sqlite3_busy_handler(handle_, waitWhileBusy, nullptr);
    // Otherwise a column that a damaged table lacks would read as its own name.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    registerPackedRows(handle_);
}

void Sqlite::appendPacked(const QByteArray& table, int groupColumn, int columns, std::span<const qint64> values)
{
    static_assert(sizeof(qint64) == sizeof(std::int64_t));
    checkPacked(zepir::appendPacked(handle_, table, groupColumn, columns,
                                    {reinterpret_cast<const std::int64_t*>(values.data()), values.size()}),
                table);
}

void Sqlite::rewritePacked(const QByteArray& table, int groupColumn, int columns, std::span<const qint64> cells)
{
    checkPacked(zepir::rewritePacked(handle_, table, groupColumn, columns,
                                     {reinterpret_cast<const std::int64_t*>(cells.data()), cells.size()}),
                table);
}

std::vector<std::int64_t> Sqlite::readPacked(const QByteArray& table, int groupColumn, int columns, qint64 after,
                                             qint64 count)
{
    std::vector<std::int64_t> cells;
    checkPacked(zepir::readPacked(handle_, table, groupColumn, columns, after, count, cells), table);
    return cells;
}

Sqlite::~Sqlite()
{
    for (sqlite3_stmt* cached : std::as_const(cache_))
        sqlite3_finalize(cached);
    sqlite3_finalize(lastHandle_);
    sqlite3_close_v2(handle_);
}

void Sqlite::execute(const QByteArray& sql)
{
    check(sqlite3_exec(handle_, sql.constData(), nullptr, nullptr, nullptr));
}

qint64 Sqlite::numberOf(const QByteArray& query)
{
    Statement statement(*this, query);
    return statement.step() ? statement.number(0) : 0;
}

qint64 Sqlite::changedRows() const
{
    return sqlite3_changes64(handle_);
}

qint64 Sqlite::lastInsertedRow() const
{
    return sqlite3_last_insert_rowid(handle_);
}

qint64 Sqlite::rowsWritten() const
{
    return sqlite3_total_changes64(handle_);
}

quint32 Sqlite::fileVersion() const
{
    unsigned version = 0;
    sqlite3_file_control(handle_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

bool Sqlite::isInTransaction() const
{
    return sqlite3_get_autocommit(handle_) == 0;
}

bool Sqlite::hasColumn(const QString& table, const QString& column) const
{
    return sqlite3_table_column_metadata(handle_, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                         nullptr, nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Sqlite::hasTable(const QString& table) const
{
    return sqlite3_table_column_metadata(handle_, "main", table.toUtf8().constData(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Sqlite::isSchemaAsLastSeen()
{
    const qint64 version = numberOf("PRAGMA schema_version");
    return std::exchange(seenSchema_, version) == version;
}

void Sqlite::releaseMemory()
{
    sqlite3_db_release_memory(handle_);
}

void Sqlite::setCacheSize(qint64 size) noexcept
{
    sqlite3_exec(handle_, ("PRAGMA cache_size = " + QByteArray::number(size)).constData(), nullptr, nullptr, nullptr);
}

bool Sqlite::isReadOnly() const
{
    return sqlite3_db_readonly(handle_, "main") == 1;
}

QByteArray Sqlite::readHeader(int size) const
{
    QByteArray header(size, '\0');
    sqlite3_file* const file = fileOf(handle_);
    return file->pMethods->xRead(file, header.data(), size, 0) == SQLITE_OK ? header : QByteArray();
}

qint64 Sqlite::fileSize() const
{
    sqlite3_int64 size = 0;
    sqlite3_file* const file = fileOf(handle_);
    check(file->pMethods->xFileSize(file, &size));
    return size;
}

bool Sqlite::readAt(char* data, qint64 size, qint64 offset) const
{
    sqlite3_file* const file = fileOf(handle_);
    return size <= std::numeric_limits<int>::max() && file->pMethods->xRead(file, data, int(size), offset) == SQLITE_OK;
}

void Sqlite::copyTo(Sqlite& target)
{
    sqlite3_backup* const backup = sqlite3_backup_init(target.handle_, "main", handle_, "main");
    if (!backup)
        target.check(sqlite3_errcode(target.handle_));
    const int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code == SQLITE_DONE)
        return;
    const bool sourceFailed = code == SQLITE_BUSY || code == SQLITE_CORRUPT || code == SQLITE_IOERR_READ;
    throw Failure((sourceFailed ? *this : target).errorOf(code));
}

void Sqlite::check(int code) const
{
    if (code != SQLITE_OK)
        throw Failure(errorOf(code));
}

void Sqlite::checkPacked(int code, const QByteArray& table) const
{
    if (code == SQLITE_CORRUPT_VTAB)
        throw Failure(TableError::kPackedDamaged,
                      QString("Tabulka %1 je poškozena. (soubor %2)").arg(QString::fromUtf8(table), path_));
    check(code);
}

Error Sqlite::errorOf(int code) const
{
    using namespace TableError;
    const QString detail = QString::fromUtf8(sqlite3_errmsg(handle_));
    const int kind = code & 0xff;
    // Of a failed commit, only the file remembers the cause.
    int fileCause = 0;
    if (kind == SQLITE_IOERR)
        sqlite3_file_control(handle_, "main", SQLITE_FCNTL_LAST_ERRNO, &fileCause);
    const bool noSpace = meansNoSpace(sqlite3_system_errno(handle_)) || meansNoSpace(fileCause);
    if (kind == SQLITE_FULL || (noSpace && (kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN)))
        return {kDiskFull, QString("Na disku není dost místa pro zápis do souboru %1.").arg(path_)};
    // Told apart by its extended code, which SQLite reports only so: a packed table's chunk that does not decode.
    if (sqlite3_extended_errcode(handle_) == SQLITE_CORRUPT_VTAB)
        return {kPackedDamaged, detail.isEmpty() ? QString("Tabulka v souboru %1 je poškozena.").arg(path_)
                                                 : QString("%1 (soubor %2)").arg(detail, path_)};
    switch (kind) {
    case SQLITE_BUSY:
        return {kBusy, QString("Se souborem %1 právě pracuje jiný uživatel.").arg(path_)};
    case SQLITE_READONLY:
        return {kReadOnly, QString("Soubor %1 je jen pro čtení.").arg(path_)};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {kDamaged, QString("Soubor %1 je poškozen.").arg(path_)};
    case SQLITE_CONSTRAINT:
        return {kDuplicateKey, QString("Je porušena jedinečnost klíče %1.").arg(detail.section(": ", 1))};
    case SQLITE_CANTOPEN:
        return {kInputOutput, QString("Soubor %1 nelze otevřít.").arg(path_)};
    default:
        return {kInputOutput, QString("Chyba při práci se souborem %1 (%2).").arg(path_, detail)};
    }
}

} // namespace zepir
