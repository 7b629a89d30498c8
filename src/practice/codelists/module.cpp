#include "practice/codelists/module.h"

#include "framework/context/picker.h"
#include "framework/context/registry.h"
#include "practice/codelists/code_list_form.h"

namespace zepir {

void registerCodeLists()
{
    for (const auto describe : {jdg4, vykonydg, vykony, leky, ivlp, szm, pojistov, odborn, uhrady, druhpol, dpece,
                                doprava, stomagdo, stomagvy, stomav, labor, cenlab, cenikvyk}) {
        forms().add(describe().name, [describe](const std::any& parameter) {
            const auto* transfer = std::any_cast<prenosy*>(&parameter);
            return std::make_unique<CodeListForm>(describe(), transfer ? *transfer : nullptr);
        });
    }
}

} // namespace zepir
