#include "practice/sickleave/module.h"

#include "framework/context/registry.h"
#include "practice/sickleave/register_lists.h"
#include "practice/sickleave/sick_leave_page.h"

namespace zepir {

void registerSickLeave()
{
    addCardExtension("sickleave", extendCard);
    menuActions().add("ikrregic", ikrregic);
    menuActions().add("ikrpriic", ikrpriic);
    menuActions().add("ikrpodic", ikrpodic);
    menuActions().add("ikrnpic", ikrnpic);
    menuActions().add("ikrnotifikace", ikrnotifikace);
}

} // namespace zepir
