#include "framework/firms/module.h"

#include "framework/context/registry.h"
#include "framework/firms/dlgfirma.h"
#include "framework/firms/dlgoverlord.h"
#include "framework/firms/pick_dialogs.h"

namespace zepir {

void registerFirms()
{
    forms().add<dlgfirma>("dlgfirma");
    forms().add("dlgoverlord", [](const std::any&) { return serviceAccessDialog(); });
    // Opened by name only: it lists the practices as they are when it opens.
    forms().add("dlgselectfirm", [](const std::any&) -> std::unique_ptr<QWidget> {
        std::optional<FirmList> firms = dejfirmy();
        return firms ? std::make_unique<dlgselectfirm>(std::move(*firms)) : nullptr;
    });
}

} // namespace zepir
