#include "framework/app/open_firm.h"

#include "framework/app/greetings.h"
#include "framework/app/main_window.h"
#include "framework/app/program.h"
#include "framework/app/usage_counts.h"
#include "framework/config/dialogs/tmrscheduler.h"
#include "framework/config/settings_store.h"
#include "framework/config/users.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/title.h"
#include "framework/context/zurnal.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/validation.h"
#include "framework/firms/backup/daily_care.h"
#include "framework/menu/menugen.h"
#include "framework/menu/zib_toolbars.h"
#include "framework/print/frmreportpreviewer.h"
#include "framework/sys/text.h"
#include "framework/ui/kody/zibkody.h"
#include "platform/core/clock.h"
#include "platform/table/errors.h"

#include <QRegularExpression>

namespace zepir {
namespace {

bool succeeds(const Status& step)
{
    if (!step)
        msg::fatalchyba(step.error().text, kOpeningFailedTitle);
    return step.ok();
}

bool openSettings()
{
    if (!succeeds(openFirmSettings()))
        return false;
    const QString guid = normalisedGuid(firconfig.cZibGuid());
    return guid == firconfig.cZibGuid() || succeeds(firconfig.cZibGuid.save(guid));
}

DataHealth testData()
{
    const DataHealth health = sys_va_firmu();
    if (health == DataHealth::Untested)
        msg::fatalchyba("Data této firmy nebylo možné překontrolovat\n"
                        "z důvodu blokování této operace jinou stanicí na počítačové síti.\n"
                        "Doporučujeme tuto stanici vypnout a operaci zopakovat.",
                        kOpeningFailedTitle);
    if (health == DataHealth::ToRepair)
        msg::fatalchyba(kInvalidDatabaseText, kInvalidDatabaseTitle);
    return health;
}

/// With the daily care of the data before it, and the index test after it. The tables are not opened a second time
/// in advance (the old `preload_database`, which no start called): SQLite reads a table's pages when they are asked
/// for, and a cursor costs nothing to open.
bool openData(DataHealth health)
{
    guarded([&] { sys_bk_firmu(health); });
    const Status opened = indexOnceADay() ? otevridb(oApp.sys_datapath1) : Error{TableError::kInUse, {}};
    if (opened && aplconfig.lZibIndValid())
        test_indexu(*oApp.database);
    if (!opened && opened.error().number == TableError::kInUse)
        msg::fatalchyba("S daty této firmy není možné pracovat, neboť\n"
                        "právě probíhá dávková operace vyžadující výhradní přístup k datům.\n"
                        "Zopakujte své přihlášení později.",
                        kOpeningFailedTitle);
    return opened.ok();
}

} // namespace

QString normalisedGuid(const QString& stored)
{
    static const QRegularExpression groups("^([^-]{8})(-?)([^-]{4})\\2([^-]{4})\\2([^-]{4})\\2([^-]{12})$");
    QString guid = stored.trimmed();
    return guid.contains(groups) ? guid.replace(groups, "\\1-\\3-\\4-\\5-\\6") : sys_dej_guid();
}

bool OpenFirm::zalozobjekty()
{
    zib2000& product = *oApp.oMojeAplikace;
    window_.showUser(oApp.cUzivatel);
    settitulek();
    const DataHealth health = testData();
    if (health == DataHealth::ToRepair || health == DataHealth::Unusable)
        return false;
    if (!openSettings() || !openData(health) || !succeeds(openUserSettings()))
        return false;
    startSession();
    showWelcomePicture();
    dressMainWindow();

    oApp.oAppKody = product_.makeCodeObject();
    oApp.oAppKody->po_prihlaseni();
    // The list of active users only informs, so the work goes on without it.
    isRegisteredActive_ = oApp.oUsers->po_loginu().ok();
    guarded([] { oApp.oAppKody->dbc_udalost(zibkody::Event::JEDNOU_DENNE); });
    guarded(greetNewVersion);
    guarded(lookForNewVersion);
    settitulek();
    product.statusbar_customize(zib2000::Phase::Load);
    guarded([] { oApp.oAppKody->dbc_udalost(zibkody::Event::POKAZDE_PO_STARTU_FIRMY); });
    guarded([&] { product.po_startu_firmy(); });
    guarded(offerLastSession);
    guarded(showPrivacyWelcome);
    scheduler(true);
    return true;
}

void OpenFirm::startSession()
{
    oApp.oZurnal = std::make_shared<zurnal>(oApp.sys_datapath1);
    oApp.oSession = std::make_shared<sezeni>();
    oApp.oPub.clear();
    oApp.oMojeAplikace->setDatum(Clock::today());
    stats_push();
}

void OpenFirm::dressMainWindow()
{
    zib2000& product = *oApp.oMojeAplikace;
    product.zmena_nazvu(firconfig.lZibDanEvid());
    oApp.oMenugen = std::make_shared<menugen>(*window_.menuBar(), product.liMenuGenMaska);
    oApp.oToolbars = std::make_shared<ZibToolbars>(window_);
    menuActions().run("akomplet");
    window_.change_bg();
}

void OpenFirm::zrusobjekty()
{
    guarded(stats_tables);
    scheduler(false);
    if (oApp.oAppKody) {
        guarded([] {
            oApp.oMojeAplikace->pred_odhlasenim_z_firmy();
            oApp.oMojeAplikace->statusbar_customize(zib2000::Phase::Unload);
            oApp.oAppKody->po_odhlaseni();
        });
    }
    window_.showUser({});
    if (isRegisteredActive_)
        std::ignore = oApp.oUsers->po_exitu();
    window_.removeVersionLine();
    // Forms go first: they use the toolbars, the settings and the database as they close.
    if (oApp.oSession) {
        guarded([] { oApp.oSession->uvolni_vsechny_forms(); });
        release_all_previewers();
        stats_write();
    }
    oApp.oSession.reset();
    oApp.oAppKody.reset();
    oApp.oToolbars.reset();
    oApp.oMenugen.reset();
    oApp.oPub.clear();
    guarded([] { closeFirmSettings().orThrow(); });
    oApp.oZurnal.reset();
    closedbc();
    window_.change_bg();
}

} // namespace zepir
