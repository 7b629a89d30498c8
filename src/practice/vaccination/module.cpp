#include "practice/vaccination/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/codelists/code_list_form.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/patients/card_extensions.h"
#include "practice/vaccination/invitations.h"
#include "practice/vaccination/list_update.h"
#include "practice/vaccination/menu_actions.h"
#include "practice/vaccination/ockovani.h"
#include "practice/vaccination/vaccination_page.h"
#include "tables/druhock.h"
#include "tables/eo_latka.h"

namespace zepir {
namespace {

CodeList druhock()
{
    return {
        .name = "druhock",
        .table = DRUHOCK::definition(),
        .caption = "Druhy očkování",
        .pickCaption = "Vyhledejte kód položky:",
        .rights = uprava.iZibObsluha,
        .helpId = 507700,
        .print = {"cisel", "Výpis druhů očkování"},
        .warnings = {"Druhy očkování", "Kód druhu očkování nemůže být prázdný!", "Tento kód již byl zapsán!"},
        .layout =
            [](CodeListForm& form) {
                form.Zibgrd1().column("Kód", DRUHOCK::kod);
                form.Zibgrd1().column("Popis", DRUHOCK::naz).chars(60).unsorted();
                const Card card = form.card();
                form.codeBox(card, "Kód", "Kód druhu očkování.").maxLength(10).upperCase();
                card.box("Popis", DRUHOCK::naz, "Popis očkování.").named("txtNaz");
            },
    };
}

/// The vaccines of the drug agency, as a picker of the card.
CodeList eolatka()
{
    return {
        .name = "EoLatka",
        .table = EO_LATKA::definition(),
        .caption = "Očkovací látky dle SUKL",
        .pickCaption = "Vyhledejte očkovací látku:",
        .rights = uprava.iZibCisel,
        .helpId = 506500,
        .print = {"cisel", "Výpis očkovacích látek"},
        .warnings = {"Očkovací látky", "Kód očkovací látky nemůže být prázdný!"},
        .layout =
            [](CodeListForm& form) {
                form.Zibgrd1().column("Kód", EO_LATKA::kod);
                form.Zibgrd1().column("Název", EO_LATKA::naz).chars(50);
                form.Zibgrd1().column("Onemocnění", EO_LATKA::nemoci).chars(20).unsorted();
                const Card card = form.card();
                form.codeBox(card, "Kód", "Kód očkovací látky dle SÚKL.");
                card.box("Název", EO_LATKA::naz);
                card.box("Onemocnění", EO_LATKA::nemoci);
                card.box("Specifikace", EO_LATKA::specifik);
                card.box("Poznámka", EO_LATKA::poznamka);
            },
    };
}

} // namespace

void registerVaccination()
{
    forms().add("EoLatka", [](const std::any& parameter) {
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<CodeListForm>(eolatka(), transfer ? *transfer : nullptr);
    });
    cardExtensions().pages["vaccination"] = [](frmKarta& card) -> std::unique_ptr<CardPage> {
        return std::make_unique<VaccinationPage>(card);
    };
    cardExtensions().pages["vaccination_registry"] = [](frmKarta& card) -> std::unique_ptr<CardPage> {
        return std::make_unique<RegistryPage>(card);
    };
    forms().add("druhock", [](const std::any& parameter) {
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<CodeListForm>(druhock(), transfer ? *transfer : nullptr);
    });
    forms().add("ockovani", [](const std::any& parameter) {
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<frmOckovani>(transfer ? *transfer : nullptr);
    });
    forms().add<frmOckoPozv>("OckoPozv");
    forms().add<frmOckoNepr>("OckoNepr");
    menuActions().add("ockopozv", [] {
        if (mayPrint(PrintArea::Ordin))
            oApp.oSession->spustform("OckoPozv");
    });
    menuActions().add("ockonepr", [] {
        if (mayPrint(PrintArea::Ordin))
            oApp.oSession->spustform("OckoNepr");
    });
    registerVaccinationActions();
    registerVaccinationUpdates();
}

} // namespace zepir
