#include "platform/table/internal/connection.h"

#include "platform/core/clock.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"
#include "platform/table/internal/catalogue.h"

#include <QFileInfo>

#include <atomic>

#include <sys/stat.h>

namespace zepir {
namespace {

using namespace TableError;

Error readOnlyError(const QString& path)
{
    return {kReadOnly, QString("Soubor %1 je jen pro čtení.").arg(path)};
}

/// The administrator could write whatever the permissions say, but they were set for a reason.
bool isWriteProtected(const QString& path)
{
    return !(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

void requireOurFile(Sqlite& sqlite, const QString& path, OpenMode mode)
{
    if (!hasOurHeader(sqlite))
        throw Failure(kForeignFile, QString("Soubor %1 není databází tohoto programu.").arg(path));
    if (mode != OpenMode::ReadOnly && (sqlite.isReadOnly() || isWriteProtected(path)))
        throw Failure(readOnlyError(path));
}

std::unique_ptr<Sqlite> openOurFile(const QString& path, OpenMode mode)
{
    if (!QFileInfo(path).isFile())
        throw Failure(kFileMissing, QString("Soubor %1 neexistuje.").arg(path));
    // Even a reader opens for writing where it may: it has to undo what a killed station left half done.
    auto sqlite = std::make_unique<Sqlite>(path, Sqlite::Access::ReadWrite);
    requireOurFile(*sqlite, path, mode);
    return sqlite;
}

/// Which file the path names; none when it names nothing.
std::optional<std::pair<dev_t, ino_t>> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

/// SQLite notices missing pages, but reads a last page that is cut short as if it ended in zeros.
void requireWholeFile(Sqlite& sqlite, const QString& path)
{
    sqlite.execute("BEGIN; SELECT count(*) FROM sqlite_schema");
    const bool whole = sqlite.fileSize() >= sqlite.numberOf("PRAGMA page_count") * sqlite.numberOf("PRAGMA page_size");
    sqlite.execute("COMMIT");
    if (!whole)
        throw Failure(kDamaged, QString("Soubor %1 je poškozen.").arg(path));
}

LockFile::Kind lockKindOf(OpenMode mode)
{
    return mode == OpenMode::Exclusive ? LockFile::Kind::Exclusive : LockFile::Kind::Shared;
}

/// Null for a reader in a folder that cannot be written, where nobody can disturb it.
std::unique_ptr<LockFile> lockForOpening(const QString& path, OpenMode mode)
{
    auto file = LockFile::open(lockFileOf(path));
    if (!file && mode == OpenMode::ReadOnly)
        return nullptr;
    if (!file)
        throw Failure(kReadOnly, file.error().text);
    if (!file->tryLock(kOpenByte, 1, lockKindOf(mode)))
        throw Failure(inUseError(path));
    return std::make_unique<LockFile>(std::move(*file));
}

} // namespace

Error inUseError(const QString& path)
{
    return {kInUse, QString("Přístup k souboru %1 byl odepřen: používá jej jiný uživatel.").arg(path)};
}

Connection::Connection(QString path, OpenMode mode) : path_(std::move(path)), mode_(mode)
{
    if (path_.isEmpty())
        sqlite_ = std::make_unique<Sqlite>(QString(), Sqlite::Access::Create);
    else
        open(mode);
}

Connection::Connection(QString path, std::unique_ptr<Sqlite> sqlite)
    : path_(std::move(path)), mode_(OpenMode::ReadOnly), sqlite_(std::move(sqlite))
{
}

void Connection::open(OpenMode mode)
{
    // No lock file is left beside what is not ours; but the file is opened under the lock, as it may be being replaced.
    if (!QFileInfo::exists(lockFileOf(path_)))
        openOurFile(path_, mode);
    auto lockFile = lockForOpening(path_, mode);
    auto sqlite = std::move(closed_);
    // While the closed handle holds the file open, no other file can get its number.
    if (sqlite && closedIdentity_ && identityOf(path_) == closedIdentity_) {
        requireOurFile(*sqlite, path_, mode);
    } else {
        sqlite = openOurFile(path_, mode);
        closedIdentity_ = identityOf(path_);
    }
    requireWholeFile(*sqlite, path_);
    sqlite->execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -16000");
    lockFile_ = std::move(lockFile);
    sqlite_ = std::move(sqlite);
    mode_ = mode;
}

void Connection::close()
{
    while (!levels_.empty())
        rollBackInnermost();
    for (const auto& [name, table] : tables_) {
        table->locks().attach(nullptr);
        table->markChanged();
    }
    closed_ = path_.isEmpty() ? nullptr : std::move(sqlite_);
    sqlite_.reset();
    if (closed_)
        closed_->releaseMemory();
    lockFile_.reset();
}

void Connection::reopen(OpenMode mode)
{
    if (path_.isEmpty()) {
        sqlite();
    } else if (!isOpen()) {
        open(mode);
        reattachTables();
    } else if (mode != mode_) {
        if (mode_ == OpenMode::ReadOnly && (!lockFile_ || sqlite_->isReadOnly() || isWriteProtected(path_)))
            throw Failure(readOnlyError(path_));
        if (!lockFile_->tryLock(kOpenByte, 1, lockKindOf(mode)))
            throw Failure(inUseError(path_));
        mode_ = mode;
    }
}

/// The file may have been replaced while it was closed.
void Connection::reattachTables()
{
    QStringList changed;
    for (const auto& [name, table] : tables_) {
        table->locks().attach(lockFile_.get());
        const auto stored = storedDefinitionOf(*sqlite_, name);
        if (!stored || !stored->hasStructureOf(table->definition()))
            changed << name;
    }
    for (const QString& name : changed)
        retire(name);
}

Sqlite& Connection::sqlite() const
{
    if (!sqlite_)
        throw Failure(kClosed, QString("Databáze %1 není otevřena.").arg(path_));
    return *sqlite_;
}

void Connection::requireWritable() const
{
    if (mode_ == OpenMode::ReadOnly || (!levels_.empty() && levels_.front().kind == Transaction::Read))
        throw Failure(kReadOnly, QString("Databáze %1 je otevřena jen pro čtení.").arg(path_));
    requireLiveTransaction();
}

void Connection::requireExclusive() const
{
    if (mode_ != OpenMode::Exclusive)
        throw Failure(kNeedsExclusive, QString("Databáze %1 musí být otevřena výhradně.").arg(path_));
}

/// On a full disk SQLite rolls everything back by itself; what is written after that must not be committed alone.
void Connection::requireLiveTransaction() const
{
    if (!levels_.empty() && !sqlite().isInTransaction())
        throw Failure(kInputOutput, QString("Zápis do souboru %1 byl po chybě zrušen.").arg(path_));
}

StoredTable& Connection::table(const QString& name)
{
    Sqlite& file = sqlite();
    if (const auto found = tables_.find(name); found != tables_.end())
        return *found->second;
    if (name.isEmpty()) {
        if (const QStringList names = storedTableNames(file); names.size() == 1 && !names.front().isEmpty())
            return table(names.front());
    }
    const auto stored = storedDefinitionOf(file, name);
    if (!stored)
        throw Failure(kUnknownTable, QString("V databázi %1 není tabulka %2.").arg(path_, name));
    auto table = std::make_unique<StoredTable>(*this, *stored);
    table->locks().attach(lockFile_.get());
    return *(tables_[name] = std::move(table));
}

void Connection::retire(const QString& name)
{
    if (auto node = tables_.extract(name)) {
        node.mapped()->retire();
        node.mapped()->locks().attach(nullptr);
        retired_.push_back(std::move(node.mapped()));
    }
}

int Connection::begin(Transaction::Kind kind)
{
    kind == Transaction::Read ? requireLiveTransaction() : requireWritable();
    const bool outermost = levels_.empty();
    const bool whole = outermost ? kind == Transaction::Whole : levels_.back().whole;
    const bool savepoint = !outermost && !whole;
    // Taking the write lock first means that two stations never both read and then wait for each other.
    if (outermost || savepoint)
        Statement(sqlite(), savepoint                   ? "SAVEPOINT nested"
                            : kind == Transaction::Read ? "BEGIN"
                                                        : "BEGIN IMMEDIATE")
            .step();
    if (outermost) {
        static std::atomic<quint64> lastRun = 0;
        stamp_.reset();
        run_ = ++lastRun;
    }
    levels_.push_back({++lastTransaction_, kind, {}, whole, savepoint, sqlite().rowsWritten()});
    return lastTransaction_;
}

DateTime Connection::stamp()
{
    if (levels_.empty())
        return Clock::now();
    if (!stamp_)
        stamp_ = Clock::now();
    return *stamp_;
}

void Connection::commit(int transaction)
{
    try {
        if (levels_.empty() || levels_.back().transaction != transaction)
            throw Failure(kClosed, QString("Transakce v databázi %1 byla přerušena.").arg(path_));
        requireLiveTransaction();
        if (levels_.size() == 1 || levels_.back().savepoint)
            Statement(sqlite(), levels_.size() == 1 ? "COMMIT" : "RELEASE nested").step();
    } catch (const Failure&) {
        rollBack(transaction);
        throw;
    }
    auto undo = std::move(levels_.back().undo);
    levels_.pop_back();
    for (auto& step : undo)
        onRollBack(std::move(step));
    unlockWritten();
}

void Connection::rollBack(int transaction) noexcept
{
    const bool isOpen = std::ranges::count(levels_, transaction, &Level::transaction) > 0;
    while (isOpen && !levels_.empty() && levels_.back().transaction >= transaction)
        rollBackInnermost();
}

void Connection::rollBackInnermost() noexcept
{
    Level level = std::move(levels_.back());
    levels_.pop_back();
    // A part of a whole transaction has no savepoint: one that wrote nothing ends as if it was committed, and one that
    // wrote takes the whole with it.
    const bool inPart = !levels_.empty() && !level.savepoint;
    if (inPart && sqlite_->rowsWritten() == level.rowsBefore) {
        for (auto& step : level.undo)
            levels_.back().undo.push_back(std::move(step));
        return;
    }
    for (const char* sql : {level.savepoint ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", "ROLLBACK"}) {
        try {
            if (sqlite_->isInTransaction())
                sqlite_->execute(sql);
            break;
        } catch (const Failure&) {
            // A part that cannot be undone takes the whole with it; failing that, the journal undoes it later.
        }
    }
    for (auto step = level.undo.rbegin(); step != level.undo.rend(); ++step)
        (*step)();
    if (level.kind != Transaction::Read || inPart) {
        for (const auto& [name, table] : tables_)
            table->markChanged();
    }
    unlockWritten();
}

void Connection::onRollBack(std::function<void()> undo)
{
    if (!levels_.empty())
        levels_.back().undo.push_back(std::move(undo));
}

void Connection::unlockWritten()
{
    if (!levels_.empty())
        return;
    for (const auto& [name, table] : tables_)
        table->locks().unlockWritten();
}

} // namespace zepir
