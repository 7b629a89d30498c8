#include "framework/firms/module.h"

#include "framework/context/registry.h"
#include "framework/firms/dlgfirma.h"
#include "framework/firms/dlgoverlord.h"

namespace zepir {

void registerFirms()
{
    forms().add<dlgfirma>("dlgfirma");
    forms().add("dlgoverlord", [](const std::any&) { return serviceAccessDialog(); });
}

} // namespace zepir
