#include "framework/config/dialogs/module.h"

#include "framework/config/dialogs/dlgusers.h"
#include "framework/context/registry.h"

namespace zepir {

void registerConfigDialogs()
{
    forms().add("dlgusers", [](const std::any&) { return dlgusers::create(); });
}

} // namespace zepir
