#include "practice/sickleave/module.h"

#include "framework/context/registry.h"
#include "practice/patients/card_extensions.h"
#include "practice/sickleave/card_forms.h"
#include "practice/sickleave/register_lists.h"
#include "practice/sickleave/sick_leave_page.h"

namespace zepir {

void registerSickLeave()
{
    cardExtensions().pages["sickleave"] = [](frmKarta& card) -> std::unique_ptr<CardPage> {
        return std::make_unique<SickLeavePage>(card);
    };
    registerCardForms();
    menuActions().add("ikrregic", ikrregic);
    menuActions().add("ikrpriic", ikrpriic);
    menuActions().add("ikrpodic", ikrpodic);
    menuActions().add("ikrnpic", ikrnpic);
    menuActions().add("ikrnotifikace", ikrnotifikace);
}

} // namespace zepir
