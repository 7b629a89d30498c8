#include "practice/patients/module.h"

#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "practice/accounts/access.h"
#include "practice/patients/karta.h"

namespace zepir {

void registerPatients()
{
    forms().add("Karta", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        if (!demandRight(frmKarta::cardRight(), Access::View, "Kartotéka pacientů"))
            return nullptr;
        const auto* transfer = std::any_cast<prenosy*>(&parameter);
        return std::make_unique<frmKarta>(transfer ? *transfer : nullptr);
    });
}

} // namespace zepir
