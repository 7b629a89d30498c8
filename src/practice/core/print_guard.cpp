#include "practice/core/print_guard.h"

#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "practice/core/settings.h"

namespace zepir {

bool mayPrint(PrintArea area)
{
    const bool isKartot = area == PrintArea::Kartot;
    const bool isProtected = aplconfig.lZibGdpr();
    if (muzu_tam(isKartot ? uprava.iZibKartot : uprava.iZibOrdin,
                 isProtected ? Access::PrintPersonalData : Access::Print))
        return true;
    msg::varovani(QString("Vaše přístupová práva nepovolují provádět tisky") + (isKartot ? "" : " a exporty") +
                      (isProtected ? " v souvislosti s nařízením o ochraně osobních údajů (GDPR)." : "."),
                  isKartot ? "Kartotéka pacientů" : "Ordinace");
    return false;
}

} // namespace zepir
