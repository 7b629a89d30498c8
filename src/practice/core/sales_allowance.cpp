#include "practice/core/sales_allowance.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "practice/core/settings.h"

namespace zepir {

void carryOverSalesAllowance()
{
    if (!uconfig.lZibEetEvid() || fconfig.lZibEetEvid() || oApp.oFConfig.dejhodnotu(fconfig.lZibEetEvid))
        return;
    if (const Status saved = fconfig.lZibEetEvid.save(true); !saved)
        msg::chyba(saved.error().text);
}

} // namespace zepir
