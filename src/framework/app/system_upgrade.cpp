#include "framework/app/system_upgrade.h"

#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/identity.h"
#include "framework/config/repoconfig.h"
#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/title.h"
#include "framework/db/data_source.h"
#include "framework/db/default_data.h"
#include "framework/db/product_schema.h"
#include "framework/db/replacement.h"
#include "framework/db/upgrade.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/pick_dialogs.h"
#include "framework/net/hermes.h"
#include "framework/print/catalogue.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"

#include <QScopeGuard>

#include <algorithm>

namespace zepir {
namespace {

bool fail(const QString& text)
{
    msg::fatalchyba(text);
    return false;
}

bool hasDataToTakeOver()
{
    const auto firms = dejfirmy();
    return firms &&
           std::ranges::any_of(firms->rows(), [](const Firm& firm) { return !firm.missing && isToTakeOver(firm); });
}

bool prepareDefaults()
{
    if (!makeFolder(defaultsFolder()))
        return fail(
            "Chyba č. A1031> Nepodařilo se vytvořit adresář pro výchozí tabulky. Máte k tomu dostatečná práva?");
    if (!zaloz_vychozi(defaultsFolder()))
        return fail("Chyba č. A1032> Nepodařilo se dokončit plnění adresáře výchozích tabulek.");
    if (productSchema().upghla())
        return true;
    msg::chyba("Vyskytla se chyba v hlavní upgradovací metodě!");
    return false;
}

/// An upgrade cut off while it put the new files in place is finished before the practices are listed: the list would
/// finish it on the way, and then no longer offer the practice, which the user would miss. Whether any was.
bool finishCutOffUpgrades()
{
    const auto registered = attempt([] { return oApp.oDatovyZdroj->firms().all(); });
    if (!registered)
        return false;
    bool any = false;
    for (const Firm& firm : *registered) {
        if (!folderExists(firm.datapath) || !isReplacementDecided(firm.datapath))
            continue;
        any = true;
        if (const Status finished = finishReplacement(firm.datapath); finished)
            msg::info("Přerušený upgrade firmy ve složce " + firm.datapath + " byl dokončen.");
        else
            msg::chyba("Přerušený upgrade firmy ve složce " + firm.datapath + " se nepodařilo dokončit.\r" +
                       finished.error().text);
    }
    return any;
}

/// Nothing when the user cancels. An upgrade that was only finished leaves nothing to ask about, and asks nothing;
/// otherwise the list is shown, empty or not, and `asked` says so.
std::optional<std::vector<Firm>> chooseFirms(bool& asked)
{
    const bool finished = finishCutOffUpgrades();
    const auto listed = dejfirmy(FirmCache::Refresh);
    if (!listed)
        return {};
    const zib2000& product = *oApp.oMojeAplikace;
    std::vector<Firm> older = listed->rows();
    std::erase_if(older, [&](const Firm& firm) {
        return firm.missing || firm.aplikace != product.cDatabaze1 || firm.verzedat == currentDataVersion() ||
               (!isToTakeOver(firm) && !sys_upgtest(firm.verzedat, product.cUpgradeVerze, product.cVerzeProduktu));
    });
    // An upgrade cut off once the practices were upgraded, before the run was marked, has nothing left to list.
    const bool done = std::ranges::any_of(listed->rows(), [&](const Firm& firm) {
        return !firm.missing && firm.aplikace == product.cDatabaze1 && firm.verzedat == currentDataVersion();
    });
    // A data source that a newer program has upgraded waits for nothing of this one: the station is behind.
    const auto newer = std::ranges::find_if(listed->rows(), &Firm::needsNewerProgram);
    const bool behind = older.empty() && !done && newer != listed->rows().end();
    asked = !(older.empty() && (finished || done || behind));
    if (behind)
        msg::vystraha(QString("Žádná firma nečeká na upgrade na verzi dat %1: data firmy \"%2\" jsou verze %3, kterou "
                              "zná až novější program.\rNa této stanici je starší verze programu. Nainstalujte na ni "
                              "stejnou verzi programu, jakou mají ostatní stanice.")
                          .arg(currentDataVersion(), newer->nazev.trimmed(), newer->verzedat.trimmed()));
    else if (!finished && !asked)
        msg::info("Upgrade firem na verzi dat " + currentDataVersion() +
                  " byl již proveden, žádná další firma na upgrade nečeká.");
    if (!asked)
        return older;
    for (dlg_upgrall dialog{FirmList(older)}; dialog.run();) {
        if (!dialog.marked().empty() ||
            msg::lanone(
                "Žádná z nabídnutých firem nebude upgradována pro vyšší verzi programu. \rOpravdu si to přejete?", true,
                "Pozor! Nebyla vybrána žádná firma!"))
            return dialog.marked();
    }
    return {};
}

QString labelOf(const Firm& firm)
{
    return QString("%1 (%2)").arg(firm.nazev.trimmed()).arg(firm.zpracrok);
}

bool isFree(const Firm& firm)
{
    while (!DatabaseClaim::take(databaseIn(firm.datapath))) {
        if (!msg::lanone("Nemohu otevřít firmu " + labelOf(firm) + ".\rPatrně v ní někdo pracuje. Zkusit to znovu?"))
            return false;
    }
    return true;
}

void giveVariant(const Firm& firm, int year)
{
    const auto settings = zumpa::open(joinPath(firm.datapath, kFirmConfigFile), zumpa::Table::Firm);
    if (const auto firms = dejfirmy(); firms && settings)
        ulozvariantu(**settings, firms->dejvar(firm.aplikace, firm.nazev, year));
    else
        fail("Nemohu založit konfigurační objekt!");
}

/// The practice as it was, beside its backups under a name that their rotation leaves alone, for the import to take
/// back should the upgraded data not serve. Without it the practice is not upgraded.
bool archiveAsItWas(const Firm& firm)
{
    const QString version = firm.verzedat.trimmed();
    const QString archive = joinPath(firm.datapath, "ZALOHY/PRED_UPGRADE_" + (version.isEmpty() ? "" : version + '_') +
                                                        dtos(Clock::today()) + ".ZIP");
    if (!makeFolder(folderOf(archive)))
        return fail("Nemohu založit složku " + folderOf(archive) + " pro archiv firmy " + labelOf(firm) + '.');
    return dlgbackup("Archivace firmy před upgradem").zip(firm.datapath, archive, archivePassword(ArchiveGroup::BAK)) ||
           fail("Firmu " + labelOf(firm) + " se nepodařilo před upgradem archivovat, a proto nebyla upgradována.");
}

bool upgrade(const Firm& firm)
{
    const int year = firm.zpracrok != 0 ? firm.zpracrok : Clock::today().year();
    if (!isFree(firm) || !archiveAsItWas(firm) || !upgrade_firmu(firm.datapath, year))
        return false;
    if (isToTakeOver(firm))
        giveVariant(firm, year);
    oApp.oDatovyZdroj->firms().reset_cache(firm.id);
    return true;
}

/// Returns the number of successes.
int upgradeAll(const std::vector<Firm>& firms)
{
    const auto usualTitle = qScopeGuard([] { settitulek(); });
    int attempts = 0;
    int successes = 0;
    for (const Firm& firm : firms) {
        const QString counted = QString("firem [%1/%2] ").arg(++attempts).arg(firms.size());
        setPlainTitle("Probíhá upgrade " + (firms.size() == 1 ? "firmy " : counted) + labelOf(firm));
        successes += upgrade(firm);
    }
    return successes;
}

void markVersion()
{
    const Status marked = statusOf([] {
        ulozverziapp(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, currentDataVersion());
        productSchema().upgcfg("0.0", oApp.oAConfig);
        oApp.oAConfig.ulozkonfig().orThrow();
    });
    if (!marked)
        fail("Nepodařilo se zapsat verzi produktu do konfiguračního souboru.");
}

void carryTemplatesOver()
{
    // Once this version is registered they have been carried over, and a later run would double them.
    const QString previous = oApp.oDatovyZdroj->dejposlednidzklic();
    if (previous.isEmpty() || oApp.oDatovyZdroj->isinstalled())
        return;
    const Status carried =
        repoconfig::upgrade_templates(*oApp.oAZumpa, oApp.oMojeAplikace->cBTiskAdr, sideTemplatesFolder({}, previous),
                                      sideTemplatesFolder(), shippedTemplates().names());
    if (!carried)
        msg::chyba(carried.error().text);
}

bool finishDataSource()
{
    if (const Status upgraded = statusOf(upgrade_spolecne); !upgraded)
        return fail(upgraded.error().text);
    if (!zaloz_tisky()) {
        msg::chyba("Nepodařilo se vytvořit složku pro vedlejší tiskové sestavy a podřízené struktury!\r" +
                   oApp.datovy_zdroj + "TISKY/");
    }
    markVersion();
    datzdroj& source = *oApp.oDatovyZdroj;
    source.dynupgrade = false;
    carryTemplatesOver();
    if (!source.regdatovyzdroj(oApp.datovy_zdroj))
        return fail("Chyba č. A1007> Datový zdroj se nepodařilo zapsat do registrů.");
    source.dejdatovyzdroj();
    return true;
}

} // namespace

bool sysupgrade()
{
    if (!oApp.oDatovyZdroj->dynupgrade && !hasDataToTakeOver())
        return true;
    bool asked = false;
    const auto firms = prepareDefaults() ? chooseFirms(asked) : std::nullopt;
    if (!firms)
        return false;
    const int successes = upgradeAll(*firms);
    if (!finishDataSource())
        return false;
    if (successes > 0 && oApp.oHermes)
        oApp.oHermes->post("import", {{"countSuccess", Value(successes)}, {"countTotal", Value(int(firms->size()))}});
    if (asked)
        msg::info(QString("Byl proveden upgrade u %1 firem z %2 vybraných.").arg(successes).arg(firms->size()));
    return true;
}

} // namespace zepir
