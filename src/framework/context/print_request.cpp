#include "framework/context/print_request.h"

#include "framework/context/sezeni.h"

namespace zepir {

void printReport(const PrintRequest& request)
{
    spustodlg("dlgtisk", request);
}

} // namespace zepir
