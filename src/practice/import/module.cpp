#include "practice/import/module.h"

#include "framework/context/registry.h"
#include "framework/db/dbcontrol.h"
#include "practice/core/settings.h"
#include "practice/import/prevod.h"
#include "practice/import/prevod_1.h"

namespace zepir {

void registerImport()
{
    forms().add("Prevod", [](const std::any&) -> std::unique_ptr<QWidget> {
        // It replaces the practice's data as a restore does, under the same right.
        if (!mayReplaceData(uprava.lZibDearchivace, kImportTitle))
            return nullptr;
        return std::make_unique<frmPrevod>();
    });
    forms().add("Prevod_1", [](const std::any& parameters) -> std::unique_ptr<QWidget> {
        return std::make_unique<frmPrevod_1>(std::any_cast<const frmPrevod_1::Parameters&>(parameters));
    });
}

} // namespace zepir
