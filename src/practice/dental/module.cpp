#include "practice/dental/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/accounts/access.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "practice/dental/card_actions.h"
#include "practice/dental/chart_page.h"
#include "practice/dental/lab_update.h"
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
    forms().add("AktLab", [](const std::any&) -> std::unique_ptr<QWidget> {
        if (!uprava.lZibAktCis()) {
            msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
            return nullptr;
        }
        // An open window could save its edit over whichever new row has taken the old one's place.
        if (oApp.oSession->dej_pocforms() > 0) {
            msg::vystraha("Tato operace vyžaduje výhradní přístup k datům.\r"
                          "Uzavřete všechny právě otevřené formuláře a akci zopakujte.",
                          "Aktualizace číselníků laboratoří");
            return nullptr;
        }
        return std::make_unique<AktLab>();
    });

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
