#include "platform/table/database_file.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/internal/catalogue.h"
#include "platform/table/internal/connection.h"

namespace zepir {
namespace {

constexpr QStringView kLockSuffix = u".lck";
constexpr QStringView kJournalSuffix = u"-journal";

} // namespace

Result<DatabaseClaim> DatabaseClaim::take(const QString& path)
{
    return attempt([&]() -> Result<DatabaseClaim> {
        DatabaseClaim claim;
        claim.lock_ = std::make_shared<LockFile>(LockFile::open(lockFileOf(path)).orThrow());
        if (!claim.lock_->tryLock(kOpenByte))
            return inUseError(path);
        return claim;
    });
}

bool isDatabaseFile(const QString& path)
{
    const auto look = [&]() -> Result<bool> {
        return hasOurHeader(Sqlite(resolvePath(path), Sqlite::Access::ReadOnly));
    };
    return fileExists(path) && attempt(look).valueOr(false);
}

bool isDatabaseCompanion(const QString& path)
{
    return path.endsWith(kLockSuffix, Qt::CaseInsensitive) || path.endsWith(kJournalSuffix, Qt::CaseInsensitive);
}

QString lockFileOf(const QString& databasePath)
{
    return resolvePath(databasePath + kLockSuffix.toString());
}

QString journalNameOf(const QString& databaseName)
{
    return databaseName + kJournalSuffix.toString();
}

QString journalOf(const QString& databasePath)
{
    return resolvePath(databasePath) + kJournalSuffix.toString();
}

Status copyDatabase(const QString& source, const QString& target)
{
    const auto database = Database::open(source, OpenMode::ReadOnly);
    return database ? database->snapshot(target) : database.error();
}

Status removeDatabase(const QString& path)
{
    if (!fileExists(path) && !fileExists(lockFileOf(path)))
        return {};
    const auto claim = DatabaseClaim::take(path);
    ZEPIR_TRY(claim);
    const QString journal = journalOf(path);
    ZEPIR_TRY(eraseFile(path));
    ZEPIR_TRY(eraseFile(journal));
    return eraseFile(lockFileOf(path));
}

} // namespace zepir
