#include "practice/prescriptions/module.h"

#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "practice/patients/card_extensions.h"
#include "practice/prescriptions/agency_pickers.h"
#include "practice/prescriptions/dispensings.h"
#include "practice/prescriptions/magistr.h"
#include "practice/prescriptions/prescriptions_page.h"
#include "practice/prescriptions/recepty.h"
#include "practice/prescriptions/recvypis.h"

namespace zepir {

void registerPrescriptions()
{
    forms().add<frmRecepty>("recepty");
    forms().add("Magistr", [](const std::any& parameter) {
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<frmMagistr>(transfer ? *transfer : nullptr);
    });
    registerAgencyPickers();
    cardExtensions().pages["prescriptions"] = [](frmKarta& card) -> std::unique_ptr<CardPage> {
        return std::make_unique<PrescriptionsPage>(card);
    };
    menuActions().add("recvypis", recvypis);
    menuActions().add("vydejeprip", vydejeprip);
    menuActions().add("vydejestah", vydejestah);
    menuActions().add("vydejeprev", vydejeprev);
    menuActions().add("zmenicp", zmenicp);
}

} // namespace zepir
