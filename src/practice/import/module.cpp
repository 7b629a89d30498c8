#include "practice/import/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/core/settings.h"
#include "practice/import/prevod.h"
#include "practice/import/prevod_1.h"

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
    forms().add("Prevod_1", [](const std::any& parameters) -> std::unique_ptr<QWidget> {
        return std::make_unique<Prevod_1>(std::any_cast<const Prevod_1::Parameters&>(parameters));
    });
}

} // namespace zepir
