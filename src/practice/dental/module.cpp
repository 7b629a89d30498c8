#include "practice/dental/module.h"

#include "framework/context/registry.h"
#include "practice/accounts/access.h"
#include "practice/core/practice_type.h"
#include "practice/dental/card_actions.h"
#include "practice/dental/chart_page.h"
#include "practice/dental/launcher.h"
#include "practice/dental/poradnik.h"
#include "practice/dental/stitky.h"
#include "practice/dental/znackyw.h"
#include "practice/patients/card_extensions.h"
#include "practice/patients/karta.h"

namespace zepir {

void registerDental()
{
    forms().add<frmStitky>("Stitky");
    forms().add<frmPoradnik>("poradnik");
    forms().add<frmZnackyw>("znackyw");

    cardExtensions().pages["chart"] = [](frmKarta& card) -> std::unique_ptr<CardPage> {
        return LicZepir("D") ? std::make_unique<ChartPage>(card) : nullptr;
    };
    cardExtensions().recordButtons["cmdPla"] = {"PLA", "118", "Placené ošetření pacienta.", payFromCard};
    cardExtensions().recordButtons["cmdPoradnik"] = {"Do pořadníku", "new", "Zápis do pořadníku protetických prací.",
                                                     queueFromCard};
    cardExtensions().recordButtons["cmdExtZarizeni"] = {
        "Externí zařízení", "network-connect", "Předání pacienta programu externího zařízení.",
        [](frmKarta& card) { extprikaz(DevicePatient::of(card.patients().record())).run(); }};
}

} // namespace zepir
