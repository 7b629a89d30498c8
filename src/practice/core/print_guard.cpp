#include "practice/core/print_guard.h"

#include "framework/context/msg.h"
#include "practice/core/settings.h"

namespace zepir {

Access personalDataLevel()
{
    return aplconfig.lZibGdpr() ? Access::PrintPersonalData : Access::Print;
}

namespace {

const Right& rightOf(PrintArea area)
{
    return area == PrintArea::Kartot  ? uprava.iZibKartot
           : area == PrintArea::Ordin ? uprava.iZibOrdin
                                      : uprava.iZibPlatby;
}

QString titleOf(PrintArea area)
{
    return area == PrintArea::Kartot ? "Kartotéka pacientů" : area == PrintArea::Ordin ? "Ordinace" : "Platby";
}

} // namespace

bool mayPrint(PrintArea area)
{
    const bool isKartot = area == PrintArea::Kartot;
    const bool isProtected = aplconfig.lZibGdpr();
    if (muzu_tam(rightOf(area), personalDataLevel()))
        return true;
    msg::varovani(QString("Vaše přístupová práva nepovolují provádět tisky") + (isKartot ? "" : " a exporty") +
                      (isProtected ? " v souvislosti s nařízením o ochraně osobních údajů (GDPR)." : "."),
                  titleOf(area));
    return false;
}

} // namespace zepir
