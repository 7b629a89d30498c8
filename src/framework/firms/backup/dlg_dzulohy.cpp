#include "framework/firms/backup/dlg_dzulohy.h"

#include "framework/config/users.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/db/common_tables.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/dbxfixer.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/validation.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"

#include <QLabel>

namespace zepir {
namespace {

constexpr char kSorry[] = "Bohužel!";

bool failed(const QString& text, const QString& title = "Chyba")
{
    msg::chyba(text, false, title);
    return false;
}

bool indexDataSource()
{
    return (index_freetab(joinPath(oApp.datovy_zdroj, kApplicationConfigFile)) &&
            index_freetab(joinPath(oApp.datovy_zdroj, kRegisterFile))) ||
           failed("Indexaci tabulek Datového zdroje není možné provést!");
}

Status reindexIfSound(const QString& path)
{
    auto database = Database::open(path, OpenMode::Exclusive);
    ZEPIR_TRY(database);
    ZEPIR_TRY(database->reindex());
    return is_dbc_valid(*database) ? Status() : Error{TableError::kDamaged, {}};
}

bool repairCommonDatabase(const QString& path)
{
    const auto incomplete = dbxfixer::create_database(path, commonTables());
    if (!incomplete) {
        return failed("Společná databáze byla narušená, a nepodařilo se ji opravit.\r"
                      "Kontaktujte prosím technickou podporu!",
                      kSorry);
    }
    if (!incomplete->isEmpty()) {
        msg::varovani("Společná databáze byla narušená a byla opravena.\rNěkteré záznamy se nepodařilo přečíst (" +
                      incomplete->join(", ") + ").");
    }
    return true;
}

bool indexCommonDatabase()
{
    const QString path = commonDatabasePath();
    closedbc(baseNameOf(path));
    const Status indexed = reindexIfSound(path);
    if (indexed)
        return true;
    if (indexed.error().number == TableError::kDamaged)
        return repairCommonDatabase(path);
    if (indexed.error().number != TableError::kInUse)
        return failed("Indexaci tabulek Společné databáze není možné provést!\r" + indexed.error().text);
    msg::info("Společnou databázi se nepodařilo výhradně otevřít, \rprotože ji někdo právě používá!", kSorry);
    return false;
}

bool indexWorkTables()
{
    oApp.oUsers->close();
    QStringList refused;
    for (const QString table : {"_design", "_profile", "_reports", "_templates", "_users", "_tb_config", "_saveval"}) {
        if (const QString path = joinPath(commonFolder(), table + ".dbf"); fileExists(path) && !index_freetab(path))
            refused << table;
    }
    std::ignore = oApp.oUsers->po_loginu();
    return refused.isEmpty() ||
           failed("Indexaci některých pracovních tabulek (" + refused.join(", ") + ") bohužel nebylo možné provést!");
}

} // namespace

dlg_dzulohy::dlg_dzulohy() : zibdlg("dlg_dzulohy", "Údržba aplikačních databází")
{
    setOpeningSize(480, 0);
    Panel& form = body();
    const auto addGroup = [&](const char* name, const QString& caption, bool& ticked, const QString& contents) {
        form.check(caption, ticked).named(name);
        form.text(contents).note().label()->setIndent(fontMetrics().height() * 3 / 2);
    };
    addGroup("Zibchkdz", "Indexace tabulek Datového zdroje", Zibchkdz,
             "Seznam zpracovávaných firem a aplikační konfigurace");
    addGroup("Zibchkspol", "Indexace tabulek Společné databáze", Zibchkspol,
             "Pracovní kalendář, slovník frází, slovník názvů");
    addGroup("Zibchkprac", "Indexace Pracovních tabulek", Zibchkprac,
             "Šablony nezávislých výběrů\nUživatelské rozložení seznamů\nRozložení uživatelských sestav\n"
             "Rozmístění ovládacích lišt (toolbarů)");
    form.separator();
    form.text("Tato operace vyžaduje výhradní přístup k datům!").alarm().centred();
}

bool dlg_dzulohy::accept()
{
    if ((Zibchkdz && !indexDataSource()) || (Zibchkspol && !indexCommonDatabase()) ||
        (Zibchkprac && !indexWorkTables()))
        return false;
    msg::info("Údržba indexů úspěšně dokončena!");
    return true;
}

} // namespace zepir
