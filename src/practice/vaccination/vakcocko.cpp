#include "practice/vaccination/vakcocko.h"

#include "framework/context/print_request.h"
#include "tables/vakcin.h"

namespace zepir {

VakcOcko::VakcOcko()
{
    setObjectName("VakcOcko");
    setHelpContextId(501160);
    lcTitulek = "Přehled vakcinací";
    lcText = "Vakcinace indikované v období:";
}

bool VakcOcko::accept()
{
    if (!dlgoddo::accept())
        return false;
    printReport({.report = "VakcOcko", .title = "Přehled vakcinací", .condition = between(VAKCIN::datum, ldOd, ldDo)});
    return true;
}

} // namespace zepir
