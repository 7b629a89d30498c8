#include "sibling/core/access.h"

#include "framework/context/msg.h"

namespace zepir::sibling {

bool demandLevel(const Right& area, Access level, const QString& title)
{
    if (muzu_tam(area, level))
        return true;
    msg::varovani(level == Access::Print ? "Vaše přístupová práva nepovolují provádět tisky a exporty."
                                         : "Vaše přístupová práva nepovolují vstup do této agendy.",
                  title);
    return false;
}

bool demandRight(const Setting<bool>& right, const QString& title)
{
    if (right())
        return true;
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", title);
    return false;
}

} // namespace zepir::sibling
