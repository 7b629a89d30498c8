#include "framework/ui/browser/module.h"

#include "framework/context/registry.h"
#include "framework/ui/browser/frmwebview.h"

namespace zepir {

void registerBrowser()
{
    forms().add("frmwebview", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        const QString* address = std::any_cast<QString>(&parameter);
        if (!address || address->trimmed().isEmpty())
            return nullptr;
        return std::make_unique<frmwebview>(address->trimmed());
    });
}

} // namespace zepir
