#include "practice/codelists/update/module.h"

#include "framework/context/registry.h"
#include "framework/db/dbcontrol.h"
#include "practice/codelists/update/aktcisel.h"
#include "practice/core/settings.h"

namespace zepir {

void registerCodeListUpdate()
{
    forms().add("AktCisel", [](const std::any&) -> std::unique_ptr<QWidget> {
        if (!mayReplaceData(uprava.lZibAktCis, kUpdateTitle))
            return nullptr;
        return std::make_unique<AktCisel>();
    });
}

} // namespace zepir
