#include "framework/selection/module.h"

#include "framework/context/registry.h"
#include "framework/selection/frmvyber.h"

namespace zepir {

void registerSelection()
{
    forms().add<frmvyber, colvyber*>("frmvyber");
}

} // namespace zepir
