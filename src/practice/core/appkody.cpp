#include "practice/core/appkody.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/title.h"
#include "framework/sys/files.h"
#include "framework/sys/web.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "framework/ui/kody/daily_tasks.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "practice/core/certificates.h"
#include "practice/core/practice_type.h"
#include "practice/core/sales_allowance.h"
#include "practice/core/settings.h"
#include "practice/core/text_formats.h"
#include "tables/karta.h"

namespace zepir {

namespace {

constexpr int kPrescriptionCleanUp = 1;
constexpr int kPrescriptionDays = 14;

void removeOldPrescriptionFiles()
{
    const dlgprubeh window(dlgprubeh::Kind::DELETE, "Průmaz složky eRecepty");
    sys_vymaz_stare_soubory(joinPath(oApp.sys_datapath1, "ERECEPTY"), Clock::today().addDays(-kPrescriptionDays));
}

} // namespace

void appkody::po_prihlaseni()
{
    nastavtitulekzepir();
    // As soon as he is in, before anyone else could type his name; what fails here his certificates panel tells.
    std::ignore = claimCertificates();
    for (const Setting<bool>* setting : {&aconfig.lZibMultiTB, &aconfig.lZibPrinting2014}) {
        if (!(*setting)())
            setting->save(true).orThrow();
    }
    // Before the status bar and the start's checks of the record of sales ask for it.
    carryOverSalesAllowance();
}

void appkody::dbc_udalost(Event event)
{
    if (event == Event::JEDNOU_DENNE)
        runOnceADay(kPrescriptionCleanUp, removeOldPrescriptionFiles);
}

void appkody::nastavtitulekzepir()
{
    oApp.oMojeAplikace->cTitulek = productTitle(fconfig.cZibLicZepir().trimmed());
    refreshTitle();
}

void appkody::sys_go_mapa_url(const QString& name, const QString& street, const QString& town)
{
    constexpr InstallationKey<QString> kMapHost{"hosts/map"};
    if (const auto page = installationUrl(kMapHost, "/"))
        sys_goweb(*page + mapSearch(name, street, town));
    else
        msg::vystraha(page.error().text);
}

void appkody::diary_change_next_app(const QString& birthNumber, QDate day)
{
    if (isBlank(birthNumber))
        return;
    CursorOf<KARTA> cards = oApp.database->cursor<KARTA>();
    if (!cards.seek(KARTA::rod_cis, rtrim(birthNumber))) {
        msg::vystraha(QString("Kartu pacienta s rodným číslem \"%1\" se nepodařilo nalézt!").arg(rtrim(birthNumber)),
                      "Pozor!");
        return;
    }
    while (!cards.lock()) {
        if (!msg::tlanone("Kartu pacienta právě někdo upravuje!", "Bohužel došlo k síťovému souběhu na kartě pacienta.",
                          "Přejete si počkat na uvolnění karty pacienta?", true, 5000))
            return;
    }
    if (const Status stored = cards.trySet(KARTA::objednan, day); !stored)
        msg::vystraha(stored.error().text, "Došlo k nečekané výjimce!");
}

QStringList appkody::imagingLinks()
{
    const std::pair<const Setting<bool>&, const char*> devices[] = {
        {uconfig.lZibExtSeiva2, "Seiva2"}, {uconfig.lZibExtSeiva3, "Seiva3"},       {uconfig.lZibExtBTL, "Btl"},
        {uconfig.lZibExtDrSuni, "DrSuni"}, {uconfig.lZibExtKodak, "Kodak"},         {uconfig.lZibExtDigora, "Digora"},
        {uconfig.lZibExtDbsWin, "DbsWin"}, {uconfig.lZibExtPlanmeca, "Planmeca"},   {uconfig.lZibExtEzDent, "EzDent"},
        {uconfig.lZibExtMyray, "Myray"},   {uconfig.lZibExtVistaSoft, "Vistasoft"}, {uconfig.lZibExtSopro, "Sopro"},
    };
    QStringList used;
    for (const auto& [isUsed, name] : devices) {
        if (isUsed())
            used << name;
    }
    return used;
}

} // namespace zepir
