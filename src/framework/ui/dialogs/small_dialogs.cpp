#include "framework/ui/dialogs/small_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/title.h"
#include "framework/context/zurnal.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"

namespace zepir {

dlginputbox::dlginputbox(const QString& title, const QString& prompt, const QString& checkCaption)
    : zibdlg("dlginputbox", title)
{
    lRetVal = false;
    makeModal(true);
    body().field(prompt, txtValue).named("txtValue");
    if (!checkCaption.isEmpty())
        body().check(checkCaption, chkValue).named("chkValue");
}

dlgpracdatum::dlgpracdatum() : zibdlg("dlgpracdatum", "Změna pracovního data"), newDate_(Clock::today())
{
    const auto mayChange = [] { return uziprava.lZibZmDatumu(); };
    body().display("Původní datum", [] { return workingDate(); });
    body().date("Nové datum", newDate_).emptyok(false).enabledIf(mayChange);
    cmdOk.enabledIf(mayChange);
}

bool dlgpracdatum::accept()
{
    oApp.oMojeAplikace->setDatum(newDate_);
    journalEvent("DATE=" + dtoc(newDate_));
    refreshTitle();
    return true;
}

dlgvychozi::dlgvychozi(const QString& name, bool asksFirst) : dlgwiz(name, "Výchozí nastavení konfigurace")
{
    const QString warning = "Stávající konfigurace bude vymazána !";
    const QString question = "Přejete si  nastavit výchozí hodnoty konfigurace?";
    body().text("Upozornění !").alarm();
    body().text(asksFirst ? question : warning);
    body().text(asksFirst ? warning : question);
}

QString dlgvychozi::practiceType() const
{
    return oApp.cZepirType;
}

bool dlgvychozi::accept()
{
    config reset = oApp.oFConfig;
    oApp.oMojeAplikace->initkonfig(reset, practiceType(), firconfig.cZibRok());
    if (const Status stored = reset.ulozkonfig(); !stored)
        return refuse(stored.error().text);
    oApp.oFConfig.dejkonfig().orThrow();
    return true;
}

dlguziv::dlguziv() : dlgwiz("dlguziv", "Informace o uživateli")
{
    body().display("Uživatel:", oApp.cUzivatel).chars(20);
    body().display("Pracovní datum:", [] { return workingDate(); });
    cmdZrus.hidden();
}

dlgprintfile::dlgprintfile(const QString& path) : zibdlg("dlgprintfile", "Uložená sestava")
{
    body().text("Tisková sestava byla právě uložena do pracovního souboru, jehož úplná cesta je zobrazena níže. "
                "Tento soubor prosím vymažte, pokud jej nebudete potřebovat.");
    body().field("", [path] { return path; }).named("txtSoubor").hint("Úplná cesta k souboru");
    cmdOk.text("\\<Zpět");
    cmdZrus.text("\\<Vymazat").onClick([this, path] {
        if (!eraseFile(path))
            msg::vystraha("Nepodařilo se odstranit soubor s tiskovou sestavou. Proveďte výmaz později sami.", "Pozor!");
        finish(false);
    });
    // Esc must not erase anything.
    setCancelButton(cmdOk);
}

dlg_report_props::dlg_report_props() : zibpdlg("dlg_report_props", "Nastavení vlastností uživatelské sestavy")
{
    Panel& form = body();
    form.radio("Orientace papíru:", orientation, {"na výšku", "na šířku"}).horizontal();
    form.radio("Rozměr papíru:", paper,
               {"A4          (210 x 297 mm)", "Legal     (216 x 356 mm)", "Letter     (216 x 279 mm)"});
    form.spin("Levý okraj:", leftMargin, 0, 35).step("0.25"_d).mask("99.99").unit("cm");
    form.spin("Řádkování:", lineSpacing, 0, 25).step("0.1"_d).mask("99.99").unit("mm");
}

dlgvitejte::dlgvitejte() : zibpdlg("dlgvitejte", "První start nové verze programu")
{
    constexpr int kNewsTopic = 100000;
    setHelpContextId(kNewsTopic);
    const zib2000& product = *oApp.oMojeAplikace;
    Panel& form = body();
    form.text("Právě došlo k prvnímu spuštění nové").heading();
    form.text("verze systému " + product.cNazevProduktu + ".").heading();
    form.text("Novinky verze " + product.cVerzeProduktu + " si můžete přečíst");
    Panel& sentence = form.row();
    sentence.text("na");
    sentence.text("této").named("Ziblbl6").link([] { menuActions().run("help"); });
    sentence.text("stránce nápovědy.");
    cmdOk.text("Pokračovat >");
    cmdZrus.hidden();
    setCancelButton(cmdOk);
}

} // namespace zepir
