#include "practice/accounts/access.h"

#include "framework/context/msg.h"

namespace zepir {

bool demandRight(const Right& area, Access level, const QString& title)
{
    if (muzu_tam(area, level))
        return true;
    msg::varovani(level == Access::View     ? "Vaše přístupová práva nepovolují vstup do této agendy."
                  : level == Access::Delete ? "Vaše přístupová práva nepovolují provádět mazání zápisů."
                                            : "Vaše přístupová práva nepovolují provádět opravy zápisů.",
                  title);
    return false;
}

} // namespace zepir
