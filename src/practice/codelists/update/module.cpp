#include "practice/codelists/update/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "practice/codelists/update/aktcisel.h"
#include "practice/core/settings.h"

namespace zepir {

void registerCodeListUpdate()
{
    forms().add("AktCisel", [](const std::any&) -> std::unique_ptr<QWidget> {
        if (!uprava.lZibAktCis()) {
            msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
            return nullptr;
        }
        // An open window could save its edit over whichever new row has taken the old one's place.
        if (oApp.oSession->dej_pocforms() > 0) {
            msg::vystraha("Tato operace vyžaduje výhradní přístup k datům.\r"
                          "Uzavřete všechny právě otevřené formuláře a akci zopakujte.",
                          kUpdateTitle);
            return nullptr;
        }
        return std::make_unique<AktCisel>();
    });
}

} // namespace zepir
