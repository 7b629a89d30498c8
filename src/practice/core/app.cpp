#include "practice/core/app.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/status.h"
#include "framework/db/folders.h"
#include "framework/sys/versions.h"
#include "practice/core/due_tasks.h"
#include "practice/core/initial_settings.h"
#include "practice/core/practice_schema.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/core/web_forms.h"
#include "tables/karta.h"

namespace zepir {

namespace {

struct Edition {
    int menuMask;
    int webPages;
    const char* help;
    const char* manual;
};

constexpr Edition kGeneral{1, 8, "napovedapr.chm", "prirucka_voltis.pdf"};
constexpr Edition kDental{2, 9, "napovedade.chm", "prirucka_korvi.pdf"};

} // namespace

app::app()
{
    cNazevProduktu = cDatabaze1 = cImplicDatAdr = cBTiskAdr = cDistAdr = "ZEPIR";
    cTitulek = cExtNazevProduktu = "NEXO ZEPIR";
    cNazevVyrobce = "ORMELA a.s.";
    cVerzeProduktu = ZEPIR_VERSION;
    cUpgradeVerze = "2026.1";
    cDemoData = "demo";
    oSchema = std::make_shared<PracticeSchema>();
    cNazevHelpu.clear();
    livychozimaska = 1;
    ladrdekurzy = ladrerecepty = true;
    lGdprStart_qry = ltechsettings = false;
}

void app::zmena_nazvu(bool)
{
    // An open practice is of one type or the other, and the whole window then speaks of that one.
    const QString open = oApp.oFConfig.isOpen() ? fconfig.cZibLicZepir().trimmed() : QString();
    const QString type = open == "P" || open == "D" ? open : editionType();
    const Edition& edition = type == "D" ? kDental : kGeneral;
    cTitulek = cExtNazevProduktu = productTitle(type);
    liMenuGenMaska = edition.menuMask;
    iwebapl = edition.webPages;
    cNazevHelpu = edition.help;
    cDistPDF = edition.manual;
}

bool app::pre_test_firm()
{
    if (oApp.cAplikace.trimmed() != cDatabaze1) {
        msg::fatalchyba("S daty zvolené ordinace není možné pracovat pomocí této aplikace.",
                        "Chyba při otevření databáze");
        return false;
    }
    const QString version = oApp.cverzedat.trimmed();
    if (version == dataVersionOf(cVerzeProduktu))
        return true;
    msg::fatalchyba(version.isEmpty() ? "S touto ordinací není možné pracovat, neboť neobsahuje\n"
                                        "identifikaci, kterou verzí programu byla vytvořena."
                                      : "S touto ordinací je možné pracovat jen prostřednictvím\n"
                                        "programu verze " +
                                            version + ".",
                    "Chyba při otevření ordinace");
    return false;
}

namespace {

/// Runs a check of the record of sales with the user's Internet allowed for the call.
void withInternet(const QString& action)
{
    const bool allowed = uconfig.lZibInternet();
    uconfig.lZibInternet.set(true);
    const auto restore = qScopeGuard([allowed] { uconfig.lZibInternet.set(allowed); });
    menuActions().run(action);
}

} // namespace

void app::po_startu_firmy()
{
    menuActions().run("dokoncivymazuct");
    remindOfDueTasks();
    withInternet("eet_test_reg_trzeb");
    menuActions().run("eet_test_cert");
    refreshWebForms();
}

void app::pred_odhlasenim_z_firmy()
{
    withInternet("eet_test_reg_trzeb");
}

void app::statusbar_customize(Phase phase)
{
    if (phase == Phase::Unload) {
        if (oApp.oStatusBar)
            oApp.oStatusBar->showSales(-1);
    } else if (salesPanel) {
        salesPanel();
    }
    zib2000::statusbar_customize(phase);
}

void app::StatusBarClick(StatusPanel panel)
{
    zib2000::StatusBarClick(panel);
    if (panel != StatusPanel::Sales)
        return;
    const bool warning = oApp.oStatusBar && oApp.oStatusBar->shownSales() > 0;
    menuActions().run(warning ? "eet_reg_trzeb" : "eet_info_trzby");
}

void app::StatusBarRightClick(StatusPanel panel)
{
    if (panel == StatusPanel::Sales)
        menuActions().run("eet_reg_trzeb");
}

void app::initkonfig(config& settings, const QString& type, const QString& year) const
{
    initPracticeSettings(settings, type, year);
}

QString app::cnc(const QString& name) const
{
    const QString own = zib2000::cnc(name);
    return own == "DLG_EET_SOUCTY" ? own + "_ZEPIR" : own;
}

QString app::firmContents(const QString& folder) const
{
    // Read-only, so that counting neither waits for nor blocks a station at work in it.
    const Result<Database> database = Database::open(databaseIn(folder), OpenMode::ReadOnly);
    if (!database || !database->hasTable("KARTA"))
        return {};
    return QString("pacientů v kartotéce: %1").arg(database->rows<KARTA>().count());
}

} // namespace zepir
