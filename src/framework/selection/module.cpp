#include "framework/selection/module.h"

#include "framework/context/registry.h"
#include "framework/selection/frmfulltext.h"
#include "framework/selection/frmvyber.h"

namespace zepir {

void registerSelection()
{
    forms().add<frmvyber, colvyber*>("frmvyber");
    menuActions().add("ind_full", ind_full);
}

} // namespace zepir
