#include "framework/ui/kody/module.h"

#include "framework/context/registry.h"
#include "framework/ui/kody/control_links.h"
#include "framework/ui/kody/update_check.h"
#include "framework/ui/kody/words.h"

namespace zepir {

void registerKody()
{
    forms().add<dlgdejnews>("dlgdejnews");
    zibform::controlInit() = linkControl;
    registerWordFunctions();
}

} // namespace zepir
