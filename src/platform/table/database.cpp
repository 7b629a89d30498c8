#include "platform/table/database.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"
#include "platform/table/internal/catalogue.h"
#include "platform/table/internal/connection.h"
#include "platform/table/internal/rebuild.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/selection.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <thread>

namespace zepir {
namespace {

/// Holds a code list with its tags. A table larger than this gains nothing from a larger cache, as each tag's build
/// reads it whole and so evicts the pages that the next one would need; it would only hold the memory.
constexpr qint64 kBulkCacheKilobytes = 64 * 1024;
constexpr qint64 kScanCacheKilobytes = 1024;

constexpr int kMostComplaints = 20;

QString fullPathOf(const QString& path)
{
    if (path.isEmpty())
        throw Failure(TableError::kFileMissing, "Není zadán soubor databáze.");
    return QFileInfo(resolvePath(path)).absoluteFilePath();
}

/// Builds a database beside `path` and renames it into place. Nobody sees it before, so it needs no journal.
void writeAside(const QString& path, const std::function<void(Sqlite&)>& fill)
{
    AsideFile aside(path);
    try {
        Sqlite sqlite(aside.path(), Sqlite::Access::Create);
        sqlite.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        fill(sqlite);
    } catch (const Failure& failure) {
        throw Failure(failure.error().number, QString(failure.error().text).replace(aside.path(), path));
    }
    // The journal of an earlier file of this name would be played into the new one.
    eraseFile(journalOf(path)).orThrow();
    aside.commit().orThrow();
}

void createWithTags(Sqlite& sqlite, const TableDef& table)
{
    createStoredTable(sqlite, table);
    createStoredTags(sqlite, table);
}

/// False if the file exists, also when another station has only just made it.
bool createIfMissing(const QString& path, const QList<TableDef>& tables,
                     const std::function<void(const TableDef&)>& beforeTable)
{
    if (QFileInfo::exists(path))
        return false;
    LockFile lock = LockFile::open(lockFileOf(path)).orThrow();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!lock.tryLock(kCreationByte)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure(inUseError(path));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (QFileInfo::exists(path))
        return false;
    // A file that is missing only because it is being replaced is not ours to make.
    if (!lock.tryLock(kOpenByte, 1, LockFile::Kind::Shared))
        throw Failure(inUseError(path));

    writeAside(path, [&](Sqlite& sqlite) {
        sqlite.execute("BEGIN");
        markAsOurs(sqlite);
        for (const TableDef& table : tables) {
            if (beforeTable)
                beforeTable(table);
            createWithTags(sqlite, table);
        }
        sqlite.execute("COMMIT");
    });
    return true;
}

} // namespace

Result<Database> Database::open(const QString& path, OpenMode mode)
{
    return attempt(
        [&]() -> Result<Database> { return Database(std::make_shared<Connection>(fullPathOf(path), mode)); });
}

Result<Database> Database::create(const QString& path, const QList<TableDef>& tables, OpenMode mode,
                                  const std::function<void(const TableDef&)>& beforeTable)
{
    return attempt([&]() -> Result<Database> {
        if (!createIfMissing(fullPathOf(path), tables, beforeTable))
            return Error{TableError::kFileExists, QString("Soubor %1 již existuje.").arg(path)};
        return open(path, mode);
    });
}

Result<Database> Database::openOrCreate(const QString& path, const QList<TableDef>& tables)
{
    ZEPIR_TRY(statusOf([&] { createIfMissing(fullPathOf(path), tables, {}); }));
    return open(path);
}

Database Database::inMemory(const QList<TableDef>& tables)
{
    Database database(std::make_shared<Connection>(QString(), OpenMode::Exclusive));
    markAsOurs(database.connection().sqlite());
    for (const TableDef& table : tables)
        createWithTags(database.connection().sqlite(), table);
    return database;
}

Connection& Database::connection() const
{
    if (!connection_)
        throw Failure(TableError::kClosed, "Není otevřena žádná databáze.");
    return *connection_;
}

bool Database::isOpen() const
{
    return connection_ && connection_->isOpen();
}

QString Database::path() const
{
    return connection_ ? connection_->path() : QString();
}

OpenMode Database::mode() const
{
    return connection().mode();
}

void Database::close()
{
    if (connection_)
        connection_->close();
}

Status Database::reopen(OpenMode mode)
{
    return statusOf([&] { connection().reopen(mode); });
}

QStringList Database::tableNames() const
{
    return storedTableNames(connection().sqlite());
}

bool Database::hasTable(const QString& name) const
{
    return hasStoredTable(connection().sqlite(), name);
}

TableDef Database::storedDefinition(const QString& name) const
{
    if (auto stored = storedDefinitionOf(connection().sqlite(), name))
        return *std::move(stored);
    // The empty name of a free table's only table, or else the failure for an unknown one.
    return storedDefinitionOf(connection().sqlite(), connection().table(name).definition().name).value();
}

bool Database::hasTagsOf(const TableDef& definition) const
{
    return hasStoredTags(connection().sqlite(), definition);
}

Status Database::createTable(const TableDef& definition)
{
    return transact([&] { createWithTags(connection().sqlite(), definition); });
}

Status Database::dropTable(const QString& name)
{
    ZEPIR_TRY(transact([&] { connection().sqlite().execute("DROP TABLE IF EXISTS " + quoted(name)); }));
    connection().retire(name);
    return {};
}

Status Database::restructure(const TableDef& definition)
{
    return statusOf([&] {
        rebuildTable(connection_, storedDefinition(definition.name), definition);
        connection().retire(definition.name);
    });
}

std::shared_ptr<RowStore> Database::storeOf(const QString& table) const
{
    return std::make_shared<RowStore>(connection_, connection().table(table));
}

std::shared_ptr<RowStore> Database::storeOf(const TableDef& definition) const
{
    auto store = storeOf(definition.name);
    store->table().adopt(definition);
    return store;
}

Cursor Database::cursor(const QString& table) const
{
    return Cursor(storeOf(table));
}

Cursor Database::cursor(const TableDef& definition) const
{
    return Cursor(storeOf(definition));
}

Rows Database::rows(const QString& table) const
{
    return {storeOf(table), std::make_shared<const Selection>()};
}

Rows Database::rows(const TableDef& definition) const
{
    return {storeOf(definition), std::make_shared<const Selection>()};
}

RecNo Database::append(const Record& row) const
{
    return storeOf(row.definition())->append(row).recno();
}

void Database::update(const Record& row) const
{
    storeOf(row.definition())->change(row);
}

Status Database::transact(const std::function<void()>& work) const
{
    return attempt([&] {
        Transaction transaction(*this);
        work();
        return transaction.commit();
    });
}

Status Database::transactWhole(const std::function<void()>& work) const
{
    return attempt([&] {
        Transaction transaction(*this, Transaction::Whole);
        work();
        return transaction.commit();
    });
}

Status Database::transactLarge(const std::function<void()>& work) const
{
    Sqlite& sqlite = connection().sqlite();
    // Restored only after the commit: a smaller cache within the transaction would spill what it holds.
    const auto restoreCache = qScopeGuard([&sqlite, usual = sqlite.cacheSize()] { sqlite.setCacheSize(usual); });
    sqlite.setCacheSize(-kBulkCacheKilobytes);
    return transact(work);
}

namespace {

void withCacheOf(Sqlite& sqlite, qint64 kilobytes, const std::function<void()>& work)
{
    const auto restoreCache = qScopeGuard([&sqlite, usual = sqlite.cacheSize()] { sqlite.setCacheSize(usual); });
    sqlite.setCacheSize(-kilobytes);
    work();
}

} // namespace

void Database::withLargeCache(const std::function<void()>& work) const
{
    withCacheOf(connection().sqlite(), kBulkCacheKilobytes, work);
}

void Database::withSmallCache(const std::function<void()>& work) const
{
    withCacheOf(connection().sqlite(), kScanCacheKilobytes, work);
}

int Database::transactionLevel() const
{
    return connection_ ? connection_->level() : 0;
}

qint64 Database::dataVersion() const
{
    return connection().sqlite().numberOf("PRAGMA data_version");
}

void Database::setRowRulesEnabled(bool enabled)
{
    connection().rowRulesEnabled = enabled;
}

Status Database::pack(const QString& table)
{
    return transact([&] {
        connection().requireExclusive();
        for (const QString& name : table.isEmpty() ? tableNames() : QStringList(table))
            connection().table(name).eraseDeleted();
    });
}

Status Database::reindex(const QString& table)
{
    return transact([&] {
        for (const QString& name : table.isEmpty() ? tableNames() : QStringList(table))
            reindex(name, [] {}).orThrow();
    });
}

Status Database::reindex(const QString& table, const std::function<void()>& work)
{
    return transact([&] {
        connection().requireExclusive();
        // Each tag is built by reading the whole table, whose sort keys make it larger than the usual cache: a cache
        // that holds it spares reading the file again for every tag.
        Sqlite& sqlite = connection().sqlite();
        const auto restoreCache = qScopeGuard([&sqlite, usual = sqlite.cacheSize()] { sqlite.setCacheSize(usual); });
        sqlite.setCacheSize(-kBulkCacheKilobytes);
        StoredTable& stored = connection().table(table);
        dropStoredTags(stored.sqlite(), stored.definition());
        stored.recomputeKeys();
        work();
        createStoredTags(stored.sqlite(), stored.definition());
    });
}

QStringList Database::removeTriggers()
{
    connection().requireExclusive();
    QStringList names;
    QStringList triggers;
    for (Statement query(connection().sqlite(), "SELECT name, sql FROM sqlite_schema WHERE type = 'trigger'");
         query.step();) {
        names << query.text(0);
        triggers << query.text(1);
    }
    for (const QString& name : names)
        connection().sqlite().execute("DROP TRIGGER " + quoted(name));
    return triggers;
}

void Database::restoreTriggers(const QStringList& triggers)
{
    // As statements, so that of a text that came from the file no more than the trigger is ever run.
    for (const QString& trigger : triggers)
        Statement(connection().sqlite(), trigger.toUtf8()).step();
}

bool Database::hasTrigger(const QString& name) const
{
    Statement query(connection().sqlite(), "SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND name = ?");
    return query.bindText(name.toUtf8()).step();
}

void Database::setTrigger(const QString& name, const QString& statement) const
{
    Sqlite& sqlite = connection().sqlite();
    const QByteArray sql = statement.toUtf8();
    // One that stands as asked is left: each change of the schema makes every station read all of it anew.
    if (!sql.isEmpty()) {
        Statement stored(sqlite, "SELECT sql FROM sqlite_schema WHERE type = 'trigger' AND name = ?");
        if (stored.bindText(name.toUtf8()).step() && stored.bytes(0) == sql)
            return;
    }
    sqlite.execute("DROP TRIGGER IF EXISTS " + quoted(name));
    if (!sql.isEmpty())
        Statement(sqlite, sql).step();
}

Status Database::vacuum()
{
    return statusOf([&] {
        connection().requireExclusive();
        connection().sqlite().execute("VACUUM");
    });
}

namespace {

bool newestRowsFound(Sqlite& sqlite, const QByteArray& table, const QByteArray& index, const QByteArray& key, int count)
{
    // The inner lookup goes through the index alone, so a row that it lacks or files under another key is missed.
    Statement test(sqlite, "SELECT count(*) FROM (SELECT " + key + " AS k FROM " + table +
                               " ORDER BY _recno DESC LIMIT ?) AS newest WHERE NOT EXISTS (SELECT 1 FROM " + table +
                               " INDEXED BY " + index + " WHERE " + key + " = newest.k)");
    test.bind(count).step();
    return test.number(0) == 0;
}

} // namespace

bool Database::findsNewestRows(const QString& table, const QString& tag, int count) const
{
    const StoredTable& stored = storeOf(table)->table();
    const Index& index = *stored.tag(tag);
    // A packed table's rows are found by their chunks, and it has no index that could lack them.
    if (stored.definition().isPacked())
        return true;
    return newestRowsFound(connection().sqlite(), stored.sqlName(), index.sqlName(), index.column(), count);
}

std::optional<bool> Database::findsNewestRowsByItsField(const QString& table, const QString& tag, int count) const
{
    Sqlite& sqlite = connection().sqlite();
    const QString index = table + u'.' + tag;
    Statement column(sqlite, "SELECT name FROM pragma_index_info(?)");
    if (!column.bindText(index.toUtf8()).step())
        return std::nullopt;
    const QByteArray key = quoted(column.text(0));
    if (!sqlite.hasColumn(table, tag))
        return true;
    return newestRowsFound(sqlite, quoted(table), quoted(index), key, count);
}

QStringList Database::checkIntegrity() const
{
    QStringList complaints;
    const Status read = statusOf([&] {
        Statement check(connection().sqlite(), "PRAGMA integrity_check(" + QByteArray::number(kMostComplaints) + ')');
        while (check.step())
            complaints << check.text(0);
    });
    if (!read)
        complaints << read.error().text;
    complaints.removeAll("ok");
    return complaints;
}

Database::FrozenBytes::FrozenBytes(const Database& database)
    : connection_(database.connection_), transaction_(std::make_shared<Transaction>(database, Transaction::Read)),
      // Reading takes the shared lock, and plays back what a station cut off has left in the journal.
      size_((connection_->sqlite().numberOf("SELECT count(*) FROM sqlite_schema"), connection_->sqlite().fileSize()))
{
}

bool Database::FrozenBytes::read(char* data, qint64 size, qint64 offset) const
{
    return offset + size <= size_ && connection_->sqlite().readAt(data, size, offset);
}

Database::FrozenBytes Database::frozenBytes() const
{
    return FrozenBytes(*this);
}

Status Database::snapshot(const QString& target) const
{
    return statusOf(
        [&] { writeAside(fullPathOf(target), [this](Sqlite& copy) { connection().sqlite().copyTo(copy); }); });
}

} // namespace zepir
