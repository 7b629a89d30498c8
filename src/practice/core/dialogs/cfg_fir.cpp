#include "platform/core/postcode.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/dialogs/practice_dialog.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

class cfg_fir : public PracticeDialog {
public:
    cfg_fir() : PracticeDialog("cfg_fir", "Zdravotnické zařízení", 401000)
    {
        zibpgf& pages = body().pages();
        Panel& facility = pages.page("\\<Zařízení");
        addIdentity(facility);
        addPlace(facility);
        addContacts(pages.page("\\<Spojení"));
    }

protected:
    bool validace() override
    {
        return !get(fconfig.cZibOdbornost).trimmed().isEmpty() || refuse("Odbornost nemůže být prázdná!");
    }

private:
    void addIdentity(Panel& page)
    {
        page.field("Název", setting(fconfig.cZibFirma))
            .hint("Název zdravotnického zařízení.")
            .required("Název zdravotnického zařízení nemůže být prázdný!");
        Panel& company = page.row();
        addIco(company, "IČO", fconfig.cZibIco, fconfig.cZibIcox).required("IČO nemůže být prázdné!");
        company.field("DIČ", setting(fconfig.cZibDic)).mask("!!9999999999").hint("Daňové identifikační číslo.");
        Panel& contract = page.row();
        digits(contract.field("IČZ", setting(fconfig.cZibIcz)), 8, "IČZ musí mít 8 míst!")
            .required("IČZ nemůže být prázdné!")
            .hint("Identifikační číslo smluvního zdravotnického zařízení.");
        zibtxt& specialty = contract.field("Odbornost", setting(fconfig.cZibOdbornost)).mask("!!!");
        pickFrom(specialty.hint("Číslo odbornosti."), "odborn", "Vyhledání odbornosti.", false);
        page.field("Obch.rej.", setting(fconfig.cZibObchRej)).hint("Obchodní rejstřík.");
    }

    void addPlace(Panel& page)
    {
        page.field("Adresa", setting(fconfig.cZibUlice)).maxLength(40).hint("Ulice.");
        Panel& numbers = page.row();
        numbers.field("Č.popisné", setting(fconfig.cZibPopCis)).maxLength(15).hint("Číslo popisné.");
        numbers.field("Č.orientační", setting(fconfig.cZibOriCis)).maxLength(15).hint("Číslo orientační.");
        Panel& town = page.row();
        town.field("Místo", setting(fconfig.cZibMesto)).maxLength(40).hint("Místo.");
        town.field("PSČ", setting(fconfig.cZibPsc))
            .mask("!!!!!!!!!!!")
            .chars(8)
            .hint("Poštovní směrovací číslo.")
            .aplLostFocus([this] { set(fconfig.cZibPsc, postcodeWritten(get(fconfig.cZibPsc))); });
        page.field("GPS", setting(fconfig.cZibGps)).maxLength(30).hint("GPS souřadnice ve WGS84.");
        addBitmap(*this, page, "Logo", fconfig.cZibLogo, "Logo zařízení (název souboru typu *.bmp).",
                  "Vyhledání souboru s logem zařízení.", "Logo zařízení.");
    }

    void addContacts(Panel& page)
    {
        page.field("Telefon", setting(fconfig.cZibTelefon)).hint("Telefon (vč. předčíslí).");
        page.field("Fax", setting(fconfig.cZibTelefax)).hint("Fax.");
        page.field("e-mail", setting(fconfig.cZibEmail)).hint("E-mailová adresa zařízení.");
        page.field("Internet", setting(fconfig.cZibInternet)).hint("Internetová adresa (www stránky zařízení).");
        page.separator();
        page.field("Banka", setting(fconfig.cZibBankNaz)).hint("Bankovní spojení.");
        addAccount(page, "Účet", fconfig.cZibBankUcet).hint("Číslo bankovního účtu (vč. numerického kódu banky).");
        addIbanAndBic(page, fconfig.cZibIBAN, fconfig.cZibBIC);
        page.separator();
        page.field("Zodpovědná osoba", setting(fconfig.cZibZodOsNazev)).hint("Jméno zodpovědné osoby.");
        page.field("e-mail", setting(fconfig.cZibZodOsEmail)).hint("E-mail zodpovědné osoby.");
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgFir()
{
    return std::make_unique<cfg_fir>();
}

} // namespace zepir
