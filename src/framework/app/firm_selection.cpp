#include "framework/app/firm_selection.h"

#include "framework/app/data_environment.h"
#include "framework/app/help.h"
#include "framework/app/main_window.h"
#include "framework/app/system_upgrade.h"
#include "framework/config/dialogs/login.h"
#include "framework/config/settings_store.h"
#include "framework/config/users.h"
#include "framework/config/version_marks.h"
#include "framework/config/windconfig.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/context/title.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/db/replacement.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/demo_firm.h"
#include "framework/firms/shared_tables.h"
#include "framework/net/hermes.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

void closeDataSource()
{
    if (const auto positions = std::exchange(oApp.oWConfig, {}))
        guarded([&] { positions->ulozkonfig(); });
    oApp.oUsers.reset();
    closedbc();
    closeApplicationSettings();
}

void recordProgramVersion()
{
    const zib2000& product = *oApp.oMojeAplikace;
    const QString before = dejverziapl(*oApp.oAZumpa, product.cNazevProduktu);
    const Novelty novelty = sys_vertest(before, product.cVerzeProduktu);
    if (novelty == Novelty::None)
        return;
    ulozverziapl(*oApp.oAZumpa, product.cNazevProduktu, product.cVerzeProduktu);
    // A data source that no version has run against yet tells of its first one with an empty previous version.
    oApp.oHermes->post(novelty == Novelty::Upgrade ? "upgrade" : "update", {{"preversion", Value(before)}});
}

/// A new installation id, and a data source that this start created or joined.
void reportInstallation()
{
    hermes& telemetry = *oApp.oHermes;
    if (aplconfig.cZibAppUID().isEmpty()) {
        dejappuid();
        const TelemetryRows now = {{"datetime", Value(Clock::now())}};
        if (std::exchange(oApp.lDZCreated, false))
            telemetry.post("install", now);
        telemetry.post("initAppUuid", now);
    }
    if (std::exchange(oApp.lDZCreated, false))
        telemetry.post("datzdroj", {});
}

/// Nothing when the user will not wait for the register.
std::optional<FirmList> waitForFirmList()
{
    while (!oApp.oDatovyZdroj->firms().isready()) {
        if (!msg::lanone("Počkat na uvolnění datového zdroje?", true, "Prosím, odpovězte!", 5000))
            return {};
    }
    return dejfirmy();
}

void takeIdentity(const Firm& firm)
{
    oApp.cAplikace = firm.aplikace.trimmed();
    oApp.cFirma = firm.nazev.trimmed();
    oApp.nFirma = firm.porcis;
    oApp.iID = firm.id;
    oApp.izpracrok = firm.zpracrok;
    oApp.cverzedat = firm.verzedat;
    oApp.cZepirType = firm.zepirtype;
    settitulek();
}

/// The database is only tried here, and opened for work after the login.
bool canOpen(const QString& folder)
{
    Status usable = finishReplacement(folder);
    if (usable && !fileExists(joinPath(folder, kFirmConfigFile))) {
        msg::fatalchyba("Se zvolenou organizací není možné pracovat, neboť \n"
                        "se nepodařilo nalézt složku s jejím umístěním.\nProveďte prosím ukončení programu.",
                        kOpeningFailedTitle);
        return false;
    }
    if (usable) {
        closedbc();
        usable = otevridb(folder);
        uzavridb();
    } else if (usable.error().number != TableError::kInUse) {
        msg::fatalchyba(usable.error().text, kOpeningFailedTitle);
    }
    if (!usable && usable.error().number == TableError::kInUse)
        msg::fatalchyba("S daty této firmy momentálně není možné pracovat, neboť \n"
                        "právě probíhá dávková operace vyžadující výhradní přístup k datům.\n"
                        "Zopakujte své přihlášení později.",
                        kOpeningFailedTitle);
    return usable.ok();
}

bool take(const Firm& firm)
{
    takeIdentity(firm);
    const QString folder = withSlash(resolvePath(firm.datapath));
    // The register's copy of a practice is trusted, so damage done since then shows only here.
    const std::optional<Firm> damaged = !firm.damage.isEmpty() ? firm
                                        : folderExists(folder) ? damagedFirm(firm)
                                                               : missingFirm(firm);
    if (damaged)
        msg::fatalchyba(damageNotice(*damaged), oApp.oMojeAplikace->oFirmWords.damaged);
    const bool taken = !damaged && oApp.oMojeAplikace->pre_test_firm() && canOpen(folder);
    oApp.sys_datapath1 = taken ? folder : QString();
    oApp.sys_zib_user = taken ? joinPath(folder, kFirmConfigFile) : QString();
    if (!taken) {
        oApp.cFirma.clear();
        settitulek();
    }
    return taken;
}

} // namespace

FirmSelection::~FirmSelection()
{
    closeDataSource();
}

bool FirmSelection::vyberfirmu()
{
    // A practice named on the command line is the only one of the run.
    if (std::exchange(askedBefore_, true) && commandLine_.namesPractice())
        return false;
    if (!prepareDataSource())
        return false;
    while (const auto firms = waitForFirmList()) {
        if (commandLine_.namesPractice())
            return takeNamedFirm(*firms);
        window_.setVisible(!commandLine_.llParLoader);
        const FirmChoice choice = chooseFirm(*firms);
        if (choice.lretval == FirmChoice::Quit)
            break;
        if (choice.lretval == FirmChoice::Open) {
            if (take(choice.firm))
                return true;
            continue;
        }
        if (choice.lretval == FirmChoice::Demo) {
            createDemoFirm();
            continue;
        }
        window_.show();
        if (choice.lretval == FirmChoice::Manager ? loginSuperuser() : askServiceAccess())
            manageFirms(choice.lretval);
        // The manager may have gone over to another data source, or asked for an upgrade.
        if (!prepareDataSource())
            break;
    }
    return false;
}

bool FirmSelection::prepareDataSource()
{
    zib2000& product = *oApp.oMojeAplikace;
    closeDataSource();
    window_.vypis_verze();
    settitulek();
    if (!setdataenv())
        return false;
    oApp.oUsers = std::make_shared<users>(commonFolder());
    oApp.oWConfig = std::make_shared<windconfig>(oApp.oAZumpa, oApp.sys_uziv_jmeno);
    window_.vypis_verze();
    napoveda();
    if (!product.start_apl_vyjadreni_souhlasu())
        return false;
    if (!oApp.oHermes)
        oApp.oHermes = std::make_shared<hermes>(makeCodeObject_);
    reportInstallation();
    recordProgramVersion();
    upgrade_freetables();
    sys_bk_system();
    if (!oApp.oDatovyZdroj->firms().upgrade()) {
        msg::vystraha("Nepodařil se upgrade datového zdroje.\n"
                      "Ukončete prosím všechny programy rodiny NEXO užívající společný datový zdroj!",
                      "Chyba!");
        return false;
    }
    return product.pred_vyberem_firem() && sysupgrade();
}

bool FirmSelection::takeNamedFirm(const FirmList& firms) const
{
    const bool byFolder = !commandLine_.cParPevFirma.isEmpty();
    const QString& path = byFolder ? commandLine_.cParPevFirma : commandLine_.cParNetFirma;
    const Firm* firm = path.isEmpty() ? nullptr : byFolder ? firms.withFolder(path) : firms.withNetworkPath(path);
    if (!firm)
        msg::fatalchyba(oApp.oMojeAplikace->oFirmWords.one + " \"" + path + "\" nebyla v datovém zdroji nalezena.",
                        kOpeningFailedTitle);
    return firm && take(*firm);
}

} // namespace zepir
