#include "sibling/settings/host_dialogs.h"

#include "framework/config/dialogs/dlgconfapl.h"
#include "framework/config/dialogs/dlgconfuzi.h"
#include "framework/config/dialogs/dlgprav.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {
namespace {

class cfg_prav : public dlgprav {
public:
    explicit cfg_prav(const std::any& parameter) : dlgprav("cfg_prav", parameter)
    {
        Panel& page = addRightsPage("Přístupy");
        Panel& both = page.row();
        Panel& areas = both.column();
        addArea(areas, "ČÍSELNÍKY", uprava.iZibCisel, "Přístupová práva k číselníkům, partnerům a skladovým kartám.");
        addArea(areas, "DOKLADY", uprava.iZibDoklady, "Přístupová práva k dokladům evidencí a skladu.");
        Panel& stores = areas.group("Sklady");
        stores.radio("Přístup", {ouPra1, uprava.nZibSklady}, {{1, "všechny sklady"}, {2, "jen vybrané sklady"}})
            .hint("Sklady, se kterými uživatel smí pracovat.");
        stores.field("Vybrané sklady", {ouPra1, uprava.cZibSklady})
            .maxLength(250)
            .hint("Označení skladů uživatele, oddělená čárkou.")
            .enabledIf([this] { return ouPra1.get(uprava.nZibSklady).toInt() == 2; });
        addLevelLegend(both);
    }
};

/// The settings that only whoever may change the configuration opens.
template <class Dialog>
void addSettingsDialog(const QString& name)
{
    forms().add(name, [name](const std::any&) -> std::unique_ptr<QWidget> {
        if (uprava.lZibNastaveni())
            return std::make_unique<Dialog>(name);
        msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return nullptr;
    });
}

} // namespace

void registerHostDialogs()
{
    addSettingsDialog<dlgconfapl>("cfg_apl");
    addSettingsDialog<dlgconfuzi>("cfg_uzi");
    forms().add("cfg_prav", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        return std::make_unique<cfg_prav>(parameter);
    });
}

} // namespace zepir::sibling
