#include "practice/dental/module.h"

#include "framework/context/registry.h"
#include "practice/accounts/access.h"
#include "practice/dental/launcher.h"
#include "practice/dental/poradnik.h"
#include "practice/dental/stitky.h"
#include "practice/patients/card_extensions.h"
#include "practice/patients/karta.h"

namespace zepir {

void registerDental()
{
    forms().add<frmStitky>("Stitky");
    forms().add<frmPoradnik>("poradnik");

    cardExtensions().recordButtons["cmdExtZarizeni"] = {
        "Externí zařízení", "network-connect", "Předání pacienta programu externího zařízení.",
        [](frmKarta& card) { extprikaz(DevicePatient::of(card.patients().record())).run(); }};
}

} // namespace zepir
