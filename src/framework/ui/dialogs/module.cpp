#include "framework/ui/dialogs/module.h"

#include "framework/context/registry.h"
#include "framework/ui/dialogs/frmgraf.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "framework/ui/dialogs/tool_windows.h"

namespace zepir {

void registerDialogs()
{
    forms().add<dlgpracdatum>("dlgpracdatum");
    forms().add<dlgvitejte>("dlgvitejte");
    forms().add<frmcpanel>("frmcpanel", FormRegistry::Kind::ToolWindow);
    forms().add<frmgraf, ChartRequest>("grafy");
}

} // namespace zepir
