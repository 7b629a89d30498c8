#include "framework/ui/base/path_pickers.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

class cfg_prog : public PracticeDialog {
public:
    cfg_prog() : PracticeDialog("cfg_prog", "Hlavní nastavení programu", 402000)
    {
        zibpgf& pages = body().pages();
        addBasics(pages.page("\\<Základní parametry"));
        addBatches(pages.page("\\<Dávky"));
        addCashRegister(pages.page("Reg.\\<pokladna"));
    }

protected:
    bool validace() override
    {
        if (get(fconfig.nZibPoslDavka) < 0)
            return refuse("Číslo dávky nemůže být záporné!");
        const QString fault = batchFolderFault(get(fconfig.cZibDavkyAdr));
        return fault.isEmpty() || refuse(fault);
    }

private:
    void addSeries(Panel& page, const QString& caption, const Setting<QString>& last, int width, const QString& hint)
    {
        page.field(caption, setting(last)).mask(QString(width, u'9')).hint(hint);
    }

    void addBasics(Panel& page)
    {
        pickFrom(page.field("Nejpoužívanější diagnóza", setting(fconfig.cZibKonfDg)), "jdg4", "Vyhledání diagnózy.")
            .mask("!9999")
            .hint("Nejpoužívanější diagnóza.");
        pickFrom(page.field("Číslo pojišťovny", setting(fconfig.cZibKPojistov)), "pojistov", "Vyhledání pojišťovny.")
            .mask("999")
            .hint("Číslo pojišťovny.");
        addSeries(page, "Číslo posledního účtu", fconfig.cZibPoslAmb, 7, "Číslo posledního účtu.");
        if (LicZepir("D"))
            addSeries(page, "Poslední laboratorní štítek", fconfig.cZibPoslStitek, 7,
                      "Číslo posledního laboratorního štítku.");
        addSeries(page, "Poslední list ošetření", fconfig.cZibPoslPlatba, 7, "Číslo posledního listu ošetření.");
        addSeries(page, "Poslední doklad nadstandardu", fconfig.cZibPoslNads, 5,
                  "Číslo posledního dokladu návrhu nadstandardního ošetření.");
        page.radio("Vzhled chorobopisu:", setting(fconfig.nZibVzhledChor),
                   {"LP - více textu, užší přehled", "HD - méně textu, širší přehled"})
            .hint("Zadejte vzhled chorobpisu.")
            .confirmsWith(cmdOk);
    }

    void addBatches(Panel& page)
    {
        btnvyberdir(page.field("Adresář pro ukládání dávek:", setting(fconfig.cZibDavkyAdr)),
                    "Vyhledání adresáře pro ukládání dávek.", "Vyhledejte adresář:")
            .pickOnly()
            .hint("Adresář pro ukládání dávek.");
        page.row(" ").text("(Doporučujeme např. C:\\DAVKY_ORDINACE\\)").note();
        pickFrom(page.field("Druh péče", setting(fconfig.cZibDruhPece)), "dpece", "Vyhledání druhu péče.")
            .mask("99")
            .hint("Druh péče (použije se do hlavičky dávky).");
        page.field("Poslední dávka", setting(fconfig.nZibPoslDavka)).mask("999999").hint("Poslední DAVKA.VZP.");
        page.spin("Doba splatnosti faktur", setting(fconfig.nZibSplatDnu), 0, 99)
            .unit("dnů")
            .hint("Základní doba splatnosti faktur.");
    }

    void addCashRegister(Panel& page)
    {
        addSeries(page, "Číslo poslední účtenky", fconfig.cZibPoslPoklad, 10, "Číslo poslední účtenky.");
        page.field("Počáteční stav reg.pokladny", setting(fconfig.nZibPocPoklad))
            .mask("99 999 999.99")
            .hint("Počáteční stav registrační pokladny.");
        Panel& receipt = page.group("Tisk účtenky:");
        receipt.check("Formát pro paragonovou tiskárnu (úzký papír)", setting(fconfig.lZibTiskParag))
            .hint("Tisknout účtenku do úzkého formátu, určeného pro paragonovou tiskárnu?");
        receipt.check("Tisknout DIČ na účtenku", setting(fconfig.lZibTiskDic)).hint("Tisknout DIČ na účtenku?");
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgProg()
{
    return std::make_unique<cfg_prog>();
}

} // namespace zepir
