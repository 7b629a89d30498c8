#include "practice/core/print_guard.h"

#include "framework/context/msg.h"
#include "practice/core/settings.h"

namespace zepir {

Access personalDataLevel()
{
    return aplconfig.lZibGdpr() ? Access::PrintPersonalData : Access::Print;
}

bool mayPrint(PrintArea area)
{
    const bool isKartot = area == PrintArea::Kartot;
    const bool isProtected = aplconfig.lZibGdpr();
    if (muzu_tam(isKartot ? uprava.iZibKartot : uprava.iZibOrdin, personalDataLevel()))
        return true;
    msg::varovani(QString("Vaše přístupová práva nepovolují provádět tisky") + (isKartot ? "" : " a exporty") +
                      (isProtected ? " v souvislosti s nařízením o ochraně osobních údajů (GDPR)." : "."),
                  isKartot ? "Kartotéka pacientů" : "Ordinace");
    return false;
}

} // namespace zepir
