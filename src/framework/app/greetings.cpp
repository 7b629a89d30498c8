#include "framework/app/greetings.h"

#include "framework/app/frmuvod.h"
#include "framework/app/saved_forms.h"
#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/sys/updates.h"
#include "framework/sys/versions.h"
#include "platform/core/clock.h"

namespace zepir {

void showWelcomePicture()
{
    if (!uziconfig.lZibUvod())
        return;
    frmuvod().showModal();
    uziconfig.lZibUvod.save(false).orThrow();
}

void greetNewVersion()
{
    const zib2000& product = *oApp.oMojeAplikace;
    if (const QString last = uziconfig.cZibPoslVer(); !last.isEmpty()) {
        const Novelty novelty = sys_vertest(last, product.cVerzeProduktu);
        if (novelty == Novelty::None)
            return;
        if (novelty == Novelty::Upgrade)
            spustodlg("dlgvitejte");
        else if (product.lInformAboutUpdate)
            msg::info("Od posledního spuštění programu Vám byla inovována verze programu.",
                      "Byl proveden update systému " + product.cNazevProduktu);
    }
    uziconfig.cZibPoslVer.save(product.cVerzeProduktu).orThrow();
}

void lookForNewVersion()
{
    constexpr int kMonthly = 2;
    constexpr int kNever = 3;
    const Decimal frequency = aplconfig.nZibZjistovatVerzi();
    if (!oApp.oMojeAplikace->lTestNewVersions || frequency == kNever || !isSpravce(oApp.cUzivatel))
        return;
    if (const QDate last = aplconfig.dZibDatumVerze(); last.isValid()) {
        if (last.daysTo(Clock::today()) <= (frequency == kMonthly ? 31 : 7))
            return;
        sys_show_updates();
    }
    aplconfig.dZibDatumVerze.save(Clock::today()).orThrow();
}

void offerLastSession()
{
    if (sess_getforms() > 0 &&
        (!aplconfig.lZibSessRestDelay() ||
         msg::lanone("Přejete si obnovit Vaše poslední sezení?", true, "Prosím, odpověte !", 3000)))
        sess_restore();
}

void showPrivacyWelcome()
{
    const QString form = oApp.oMojeAplikace->cnc("frmgdpr");
    if (firconfig.lZibGdprWelcome() && isSpravce(oApp.cUzivatel))
        oApp.oSession->spustoform(form);
}

} // namespace zepir
