#include "sibling/host/app.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/context/title.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"
#include "sibling/core/settings.h"
#include "sibling/schema/schema.h"

namespace zepir::sibling {

app::app()
{
    cNazevProduktu = cDatabaze1 = cImplicDatAdr = cBTiskAdr = cDistAdr = kHostDatabase;
    cTitulek = cExtNazevProduktu = cAgenda = "ZIB HOSTITEL";
    cNazevVyrobce = "ORMELA a.s.";
    cVerzeProduktu = ZEPIR_VERSION;
    // The first data version that the host was released with; a firm of it is upgraded as a practice is.
    cUpgradeVerze = "2026.2";
    oSchema = std::make_shared<SiblingSchema>();
    cMenuAdr = ":/data/sibling/menus";
    cToolbarAdr = ":/data/sibling/toolbars";
    cHelpAdr = ":/data/sibling/help/";
    cReportAdr = ":/data/sibling/reports";
    cNazevHelpu = "hostitel.chm";
    lSaveVal = true;
    lFrmEdit = true;
    oFirmWords = {.chooser = "Výběr firmy",
                  .manager = "Správa firem",
                  .serviceTool = "Servisní nástroj administrátora",
                  .adding = "Založení firmy",
                  .removing = "Zrušení firmy",
                  .none = "Zatím tu není žádná firma.\nZaložíte ji tlačítkem Supersprávce.",
                  .damaged = "Poškozená firma",
                  .one = "Firma",
                  .data = "účetní údaje firmy"};
    ladrdekurzy = ladrerecepty = false;
    lGdprStart_qry = ltechsettings = lInformAboutUpdate = lTestNewVersions = false;
}

bool app::pre_test_firm()
{
    if (oApp.cAplikace.trimmed() != cDatabaze1) {
        msg::fatalchyba("S daty zvolené firmy není možné pracovat pomocí této aplikace.",
                        "Chyba při otevření databáze");
        return false;
    }
    if (oApp.cverzedat.trimmed() == dataVersionOf(cVerzeProduktu))
        return true;
    msg::fatalchyba("S touto firmou je možné pracovat jen prostřednictvím programu verze " + oApp.cverzedat.trimmed() +
                        ".",
                    "Chyba při otevření firmy");
    return false;
}

void app::po_startu_firmy()
{
    if (aplconfig.lZibPrinting2014())
        aplconfig.lZibPrinting2014.save(false).orThrow();
    // A bookkeeper who goes from one firm to another goes on in the same day of the books.
    // The title, made before this hook, then names the kept day as the working date.
    if (keptDate_.isValid()) {
        setDatum(keptDate_);
        refreshTitle();
    }
}

void app::pred_odhlasenim_z_firmy()
{
    keptDate_ = dDatum() == Clock::today() ? QDate() : dDatum();
}

} // namespace zepir::sibling
