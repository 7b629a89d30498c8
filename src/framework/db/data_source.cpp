#include "framework/db/data_source.h"

#include "framework/config/settings_store.h"
#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/db/common_tables.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/practice.h"
#include "framework/db/progress.h"
#include "framework/db/shipped_rows.h"
#include "framework/sys/versions.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "tables/slofra.h"
#include "tables/slovnik.h"

namespace zepir {
namespace {

constexpr char kShippedFolder[] = "spolecne";

void addMissingTables(Database& common)
{
    for (const TableDef& table : commonTables()) {
        if (common.hasTable(table.name))
            continue;
        common.createTable(table).orThrow();
        common.cursor(table).appendAll(shippedRows(kShippedFolder, table).rows());
    }
}

Status mergeDictionary(const QString& dataSource)
{
    const auto shared =
        Database::openOrCreate(joinPath(commonFolder(dataSource), "slovnik.dbf"), {SLOVNIK::definition()});
    ZEPIR_TRY(shared);
    return shared->transact([&] {
        Cursor entries = shared->cursor();
        slouceni_slovniku(entries, shippedRows(kShippedFolder, SLOVNIK::definition()).rows());
    });
}

Status createApplicationTable(const QString& path)
{
    const auto store = zumpa::create(path, zumpa::Table::Application);
    ZEPIR_TRY(store);
    return (*store)->database().transact([&] {
        loadConfig(Level::Application, *store).orThrow();
        ulozverziapp(**store, oApp.oMojeAplikace->cNazevProduktu, currentDataVersion());
    });
}

} // namespace

bool zaloz_dbzdroj(const QString& folder)
{
    const QString settings = joinPath(folder, kApplicationConfigFile);
    const QString firms = joinPath(folder, kRegisterFile);
    if (fileExists(settings) && fileExists(firms))
        return true;
    for (const QString& existing : {settings, firms}) {
        if (!fileExists(existing))
            continue;
        if (const auto table = Database::open(existing); !table)
            return shown(table.error());
    }
    if (folder.isEmpty() || !makeFolder(defaultsFolder(folder)) || !makeFolder(commonFolder(folder)))
        return false;
    // The two tables come last: once they are there, the data source counts as complete.
    return zaloz_vychozi(defaultsFolder(folder)) && zaloz_spolecne(folder) && zaloz_tisky(folder) &&
           (fileExists(settings) || shown(createApplicationTable(settings))) &&
           shown(zaloz_freetab(folder, kRegisterFile));
}

bool zaloz_tisky(const QString& dataSource)
{
    const QString templates = sideTemplatesFolder(dataSource);
    const QString database = joinPath(templates, "DATABASE/");
    const std::pair<QString, const char*> folders[] = {
        {folderOf(withoutSlash(templates)), "Nepodařilo se založit složku pro vedlejší tisky. (uživatelská práva?)"},
        {templates, "Nepodařilo se založit složku pro vedlejší tisky aktuální verze. (uživatelská práva?)"},
        {database, "Nepodařilo se založit složku pro prázdnou databázi. (uživatelská práva?)"},
    };
    for (const auto& [folder, complaint] : folders) {
        if (!makeFolder(folder)) {
            msg::chyba(complaint);
            return false;
        }
    }
    return zaloz_db(database);
}

bool zaloz_spolecne(const QString& dataSource)
{
    return shown(attempt([&]() -> Status {
        Database common = Database::openOrCreate(commonDatabasePath(dataSource), {}).orThrow();
        ZEPIR_TRY(common.transact([&] { addMissingTables(common); }));
        return mergeDictionary(dataSource);
    }));
}

void upgrade_spolecne()
{
    makeFolder(commonFolder()).orThrow();
    Database::openOrCreate(commonDatabasePath(), {}).orThrow();
    withCommonDatabaseAlone([](Database& common) {
        addMissingTables(common);
        if (common.storedDefinition("SLOFRA").field("fraze").width < SLOFRA::definition().field("fraze").width)
            common.restructure(SLOFRA::definition()).orThrow();
    }).orThrow();
    mergeDictionary({}).orThrow();
}

bool napln_spol(const QString& table)
{
    if (!fileExists(commonDatabasePath()))
        return shown(Error{0, "Nemohu najít databázi " + commonDatabasePath() + '!'});
    for (const TableDef& listed : commonTables()) {
        if (!equalsNoCase(listed.name, table.trimmed()))
            continue;
        withCommonDatabaseAlone([&](Database& common) {
            Cursor rows = common.cursor(listed.name);
            rows.zap();
            rows.appendAll(shippedRows(kShippedFolder, listed).rows());
        }).orThrow();
        return true;
    }
    return false;
}

void vymaz_spolecne(const QString& table)
{
    std::ignore =
        withFreeTableAlone(joinPath(commonFolder(), table + ".DBF"), [](Database& file) { file.cursor().zap(); });
}

} // namespace zepir
