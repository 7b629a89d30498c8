#include "practice/import/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/core/settings.h"
#include "practice/import/prevod.h"

namespace zepir {

void registerImport()
{
    forms().add("Prevod", [](const std::any&) -> std::unique_ptr<QWidget> {
        // It replaces the practice's data as a restore does.
        if (!uprava.lZibDearchivace()) {
            msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
            return nullptr;
        }
        if (oApp.oSession->dej_pocforms() > 0) {
            msg::vystraha("Tato operace vyžaduje výhradní přístup k datům.\r"
                          "Uzavřete všechny právě otevřené formuláře a akci zopakujte.",
                          kImportTitle);
            return nullptr;
        }
        return std::make_unique<Prevod>();
    });
}

} // namespace zepir
