#include "framework/db/maintenance.h"

#include "framework/config/zumpa.h"
#include "framework/context/msg.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/dbscheme.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/id_repair.h"
#include "framework/db/progress.h"
#include "framework/db/replacement.h"
#include "framework/db/validation.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"

#include <QScopeGuard>

namespace zepir {
namespace {

Error damaged()
{
    return {TableError::kDamaged, "S daty této firmy není možné pracovat, neboť je narušena validita databáze.\r"
                                  "Proveďte import dat do nové složky nebo kontaktujte servisní středisko."};
}

void packTable(Database& database, const QString& table, int lastIssuedId, const std::function<void(PackPhase)>& begin)
{
    const Rows rows = database.rows(table);
    begin(PackPhase::Pack);
    database.pack(table).orThrow();
    begin(PackPhase::Clean);
    const bool hadEmptyIds = vymaz_prazdne(rows);
    if (vymaz_duplid(rows, lastIssuedId) || hadEmptyIds)
        database.pack(table).orThrow();
    begin(PackPhase::Index);
}

Status serviceFolder(const QString& folder, const TableProgress& onTable)
{
    uzavridb();
    ZEPIR_TRY(finishReplacement(folder));
    const auto database = Database::open(databaseIn(folder), OpenMode::Exclusive);
    ZEPIR_TRY(database);
    const auto store = zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm);
    ZEPIR_TRY(store);
    return hasProductSchema(*database) ? indexAndPack({*database, *store}, onTable) : damaged();
}

bool reported(const Status& status)
{
    const int number = status ? 0 : status.error().number;
    if (number == TableError::kInUse) {
        msg::fatalchyba("S daty této firmy momentálně není možné pracovat, neboť \r"
                        "právě probíhá operace zabraňující výhradnímu přístupu k datům.\rZkuste tuto akci později.",
                        kOpeningFailedTitle);
    } else if (number == TableError::kDamaged || number == TableError::kForeignFile) {
        msg::fatalchyba(damaged().text, "Chyba narušením integrity dat");
    } else if (!status) {
        msg::fatalchyba(status.error().text);
    }
    return status.ok();
}

} // namespace

Status indexAndPack(const PracticeFiles& practice, const TableProgress& onTable)
{
    Database database = practice.database;
    const QStringList tables = database.tableNames();
    const auto announce = [&](PackPhase phase, const QString& table) {
        if (onTable)
            onTable(phase, table, int(table.isEmpty() ? tables.size() : tables.indexOf(table) + 1), int(tables.size()));
    };
    const bool wasValid = is_dbc_valid(database);
    database.setRowRulesEnabled(false);
    const auto stampAgain = qScopeGuard([&] { database.setRowRulesEnabled(true); });
    const Status rebuilt = database.transact([&] {
        dbscheme scheme(database);
        scheme.remove_ri();
        for (const QString& table : tables) {
            const int lastIssuedId = practice.store->dejlastid(table);
            const auto begin = [&](PackPhase phase) { announce(phase, table); };
            database.reindex(table, [&] { packTable(database, table, lastIssuedId, begin); }).orThrow();
        }
        scheme.restore_ri();
        if (!wasValid && !is_dbc_valid(database))
            throw Failure(damaged());
        // Before the commit: a counter that is too high does no harm, and one that is too low does.
        raiseIdCounters(practice, [&](const QString& table) { announce(PackPhase::Counters, table); });
    });
    ZEPIR_TRY(rebuilt);
    announce(PackPhase::Shrink, {});
    return database.vacuum();
}

bool index_tables(const QString& folder)
{
    return reported(serviceFolder(folder, {}));
}

bool ranni_indexovani(const QString& folder)
{
    if (!excl_open())
        return false;
    Progress progress(Progress::Kind::COPY, "Pravidelná údržba dat firmy ...");
    index_freetab(joinPath(folder, kFirmConfigFile));
    const Status serviced = serviceFolder(folder, [&](auto&&...) { progress.step(); });
    progress.hide();
    reported(serviced);
    return true;
}

} // namespace zepir
