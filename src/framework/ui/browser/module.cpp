#include "framework/ui/browser/module.h"

#include "framework/context/registry.h"
#include "framework/ui/browser/frmwebview.h"
#include "platform/os/shell.h"
#include "platform/os/workstation.h"

namespace zepir {
namespace {

bool webEngineSandboxOff()
{
    return !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
           qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--no-sandbox");
}

} // namespace

void registerBrowser()
{
    forms().add("frmwebview", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        const QString* address = std::any_cast<QString>(&parameter);
        if (!address || address->trimmed().isEmpty())
            return nullptr;
        // The engine ends the whole program when the administrator starts it with its sandbox, so the system's own
        // browser shows the page instead.
        if (runsAsAdministrator() && !webEngineSandboxOff()) {
            (void)openWebAddress(address->trimmed());
            return nullptr;
        }
        return std::make_unique<frmwebview>(address->trimmed());
    });
}

} // namespace zepir
