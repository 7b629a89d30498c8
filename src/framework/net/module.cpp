#include "framework/net/module.h"

#include "framework/context/registry.h"
#include "framework/net/dlg_aresinfo.h"

namespace zepir {

void registerNet()
{
    forms().add<dlg_aresinfo, AresRequest>("dlg_aresinfo");
}

} // namespace zepir
