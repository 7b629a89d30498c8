#include "sibling/posting/zibuct.h"

#include "framework/ui/base/zibfrm.h"

namespace zepir::sibling {

bool zibuct::prime_uctovani()
{
    if (!is_uctpage())
        return false;
    uctlprimeuctovani = true;
    validace(true);
    kontrvzdyzakstr();
    return true;
}

} // namespace zepir::sibling
