#include "framework/db/upgrade.h"

#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/zurnal.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/db/id_repair.h"
#include "framework/db/practice.h"
#include "framework/db/progress.h"
#include "framework/db/replacement.h"
#include "framework/db/row_transfer.h"
#include "framework/sys/versions.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace zepir {
namespace {

constexpr char kFailed[] = "Upgrade firmy se nezdařil. (SYSERR1025)";

Error failedBecause(const Error& cause)
{
    return {cause.number, kFailed + ('\r' + cause.text) + wayOutOf(cause)};
}

void moveTables(const Database& old, Database fresh, Progress& progress)
{
    const QStringList oldTables = old.tableNames();
    Transaction transaction(fresh);
    for (const QString& table : fresh.tableNames()) {
        progress.step();
        if (!oldTables.contains(table, Qt::CaseInsensitive))
            continue;
        fresh.reindex(table, [&] { RowMover(fresh, table, productSchema().alter_names()).moveAll(old); }).orThrow();
    }
    transaction.commit().orThrow();
}

void moveFreeTables(const QString& folder, const PracticeFiles& fresh)
{
    moveFreeTable(joinPath(folder, kFirmConfigFile), fresh.store->database()).orThrow();
    const Database journal = Database::open(joinPath(folderOf(fresh.database.path()), kJournalFile)).orThrow();
    moveFreeTable(joinPath(folder, kJournalFile), journal).orThrow();
}

/// Returns the complaint about the step that refused, or nothing.
const char* runSteps(const PracticeFiles& fresh, const QString& oldVersion)
{
    const ProductSchema& product = productSchema();
    if (!product.upgtbl(oldVersion, fresh))
        return "Vyskytla se chyba při převodu dat!";

    config settings = loadConfig(Level::Firm, fresh.store).orThrow();
    if (!product.upgcfg(oldVersion, settings))
        return "Vyskytla se chyba při úpravě firemních konfiguračních dat!";
    settings.ulozkonfig().orThrow();

    for (const UserAccount& user : dejuzivatele(*fresh.store)) {
        config rights = loadConfig(Level::Rights, fresh.store, user.uzivatel).orThrow();
        if (!product.upgcfg(oldVersion, rights))
            return "Vyskytla se chyba při úpravě uživatelských práv!";
        if (rights.isOpen())
            rights.ulozkonfig().orThrow();
    }
    return nullptr;
}

/// The same result as `runSteps`. The new files are closed when it returns.
const char* build(const Database& old, const QString& buildFolder, int year, Progress& progress)
{
    const PracticeFiles fresh = createPracticeFiles(buildFolder);
    moveTables(old, fresh.database, progress);
    moveFreeTables(folderOf(old.path()), fresh);

    const QString oldVersion = dejverzidat(*fresh.store).trimmed();
    ulozverzidat(*fresh.store, currentDataVersion());
    ulozzpracrok(*fresh.store, year);
    raiseIdCounters(fresh);
    return runSteps(fresh, oldVersion);
}

void makeSubfolders(const QString& folder)
{
    constexpr std::pair<const char*, const char*> subfolders[] = {
        {"BITMAPY", "Nepodařilo se založit adresář na bitmapy!"},
        {"ZALOHY", "Nepodařilo se založit adresář na zálohy!"},
        {"DAVKY", "Nepodařilo se založit adresář na dávky!"},
        {"ODSUNUTO", "Nepodařilo se založit adresář pro odsunutá data!"},
        {"MEDIA", "Nepodařilo se založit adresář pro média!"},
        {"DEKURZY", "Nepodařilo se založit adresář pro podepsané dokumenty!"},
    };
    for (const auto& [name, complaint] : subfolders)
        requireFolder(joinPath(folder, name), complaint);
}

/// The files stay where they are, and the next start tries again to put them in place. So the log does not tell the
/// reader to give up and delete the practice's folder: that folder is where the next start finishes the upgrade.
void reportUnfinishedSwap(const QString& buildFolder, const QString& folder)
{
    sys_logger("----- Nezdařil se upgrade firmy -----");
    sys_logger("Nepodařilo se překopírovat pracovní složku " + buildFolder);
    sys_logger("     do cílového umístění " + folder);
    sys_logger("     Obnovte data z pracovní složky anebo z bezpečnostních kopií.");
    msg::fatalchyba("Nepodařilo se překopírovat složku \r" + buildFolder +
                    "\robsahující Vaše data po upgrade do cílové složky\r" + folder +
                    "\rKontaktujte prosím pracovníky technické podpory.");
}

Status upgrade(const QString& folder, int year, Progress& progress)
{
    if (samePath(cDatabase1(), databaseIn(folder)))
        uzavridb();
    ZEPIR_TRY(finishReplacement(folder));
    if (!fileExists(joinPath(folder, kFirmConfigFile)))
        return Error{0, "Nemohu najít konfigurační soubor!"};
    if (!fileExists(joinPath(folder, kJournalFile)))
        return Error{0, "Nemohu najít žurnál!"};
    auto files = Replacement::begin(folder);
    if (!files)
        return Error{0, "Nemohu založit pracovní adresář firmy!\r" + files.error().text};

    const auto old = Database::open(databaseIn(folder), OpenMode::Exclusive);
    if (!old)
        return failedBecause(old.error());
    const char* complaint = nullptr;
    if (const Status built = statusOf([&] { complaint = build(*old, files->path(), year, progress); }); !built)
        return failedBecause(built.error());
    if (complaint) {
        progress.hide();
        msg::chyba(complaint);
        return Error{};
    }
    makeSubfolders(folder);
    const Status swapped = files->commit({}, *old);
    if (!swapped && files->isDecided()) {
        progress.hide();
        reportUnfinishedSwap(files->path(), withSlash(folder));
    }
    return swapped ? swapped : failedBecause(swapped.error());
}

} // namespace

void refuseUpgradeFrom(const QString& oldVersion)
{
    msg::fatalchyba("Z této verze dat (" + oldVersion + ") není možné provést upgrade. Proveďte postupný upgrade.");
}

bool upgrade_firmu(const QString& folder, int year)
{
    return runWithProgress(Progress::Kind::MOVE, "Probíhá upgrade firmy. Čekejte ...",
                           [&](Progress& progress) { return upgrade(folder, year, progress); });
}

} // namespace zepir
