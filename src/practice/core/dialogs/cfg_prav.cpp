#include "framework/config/dialogs/dlgprav.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "practice/core/dialogs/dialogs.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

/// Of the two printing levels only one has a meaning in an area.
Access unusablePrintLevel(bool holdsPersonalData)
{
    return holdsPersonalData && aplconfig.lZibGdpr() ? Access::Print : Access::PrintPersonalData;
}

std::vector<RightSwitch> practiceRights()
{
    return {
        {" Komprimace a archivace", uprava.lZibArchivace},
        {" Dekomprimace a obnovení", uprava.lZibDearchivace},
        {" Indexace a setřepání dat", uprava.lZibIndexovani},
        {" Změna pracovního data", uprava.lZibZmDatumu},
        {" Nastavení základní konfigurace", uprava.lZibNastaveni},
        {" Vytvoření bezpečnostní kopie", uprava.lZibDenZalo},
        {" Obnovení z bezpečnostní kopie", uprava.lZibDenObno},
        {" Modifikace tiskových šablon", uprava.lZibModiRepo, "Právo přístupu navrhovat tiskové šablony"},
        {" Aktualizace číselníků", uprava.lZibAktCis, "Právo na aktualizaci číselníků."},
        {" Tiskové sestavy a přehledy", uprava.lZibTiskSes, "Právo na tvorbu tiskových sestav a přehledů,"},
    };
}

class cfg_prav : public dlgprav {
public:
    explicit cfg_prav(const std::any& parameter) : dlgprav("cfg_prav", parameter, practiceRights())
    {
        Panel& page = addRightsPage("Přístupy");
        Panel& both = page.row();
        addAreas(both.column());
        addLevelLegend(both);
        page.text(
                "* Kartotéka je nedílnou součástí ordinace. PP ke kartě pacienta by měla být stejná nebo vyšší než PP "
                "do ordinace.")
            .note();
    }

protected:
    bool validace() override
    {
        const int unusable = int(unusablePrintLevel(true));
        if (ouPra1.get(uprava.iZibOrdin) != unusable && ouPra1.get(uprava.iZibKartot) != unusable)
            return true;
        msg::vystraha(aplconfig.lZibGdpr() ? "Pokud máte nastaveno GDPR, nelze použít přístupové právo 30!"
                                           : "Pokud nemáte nastaveno GDPR, nelze použít přístupové právo 85!",
                      "Přístupová práva");
        return false;
    }

private:
    void addAreas(Panel& list)
    {
        const auto area = [&](const QString& caption, const Right& right, const QString& hint) {
            const bool personal = &right == &uprava.iZibOrdin || &right == &uprava.iZibKartot;
            addArea(list, caption, right, hint, [personal] { return unusablePrintLevel(personal); });
        };
        area("ORDINACE KOMPLETNÍ", uprava.iZibOrdin,
             "Přístupové právo ke kompletní ordinaci (karty, chorobopis, účty, recepty, atd.).");
        area("KARTOTÉKA ZÁKLADNÍ *", uprava.iZibKartot, "Přístupová práva k základní kartotéce (jen karty pacientů).");
        area("DÁVKY", uprava.iZibDavky, "Přístupová práva k dávkám (soubory dávek, reg.lístky, dávky RČ).");
        area("PLATBY", uprava.iZibPlatby, "Přístupová práva k platbám (platby, faktury).");
        area("VÝKAZY", uprava.iZibVykaz, "Přístupová práva k výkazům (výkaz NP, vyúčtování cest).");
        area("HROMADNÉ OPERACE", uprava.iZibHromad,
             "Přístupové právo k hromadným operacím (přehled účtů, receptů, přecenění, atd.).");
        area("OBSLUHA", uprava.iZibObsluha,
             "Přístupové právo k obsluze (číselník pojišťoven, ceník výkonů, magistraliter, atd.).");
        area("ČÍSELNÍKY", uprava.iZibCisel, "Přístupová práva k číselníkům (MKN, sazebník výkonů, léky, atd.).");
        area("ÚKOLY", uprava.iZibUkoly, "Přístupové právo k úkolům.");
        area("EVIDENCE", uprava.iZibEvid,
             "Přístupové právo k evidencím (lab.štítky, očkování, min.kalkulace, nadstandardní ošetření).");
        area("DIÁŘ", uprava.iZibDiar, "Přístupové právo k diáři.");
    }
};

} // namespace

std::unique_ptr<zibdlg> makeCfgPrav(const std::any& parameter)
{
    return std::make_unique<cfg_prav>(parameter);
}

} // namespace zepir
