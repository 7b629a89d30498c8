#include "sibling/accounting/module.h"

#include "framework/context/registry.h"
#include "sibling/accounting/cntcerts.h"
#include "sibling/accounting/job_evaluation.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/accounting/vat_sums.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"

namespace zepir::sibling {

void registerAccounting()
{
    registerPickForms();
    addCertificatePage();
    menuActions().add("soucty_dph", [] {
        if (demandLevel(uprava.iZibDoklady, Access::View, "Součty DPH"))
            soucty_dph();
    });
    menuActions().add("vyhodnoceni_zakazek", [] {
        if (demandLevel(uprava.iZibDoklady, Access::View, "Vyhodnocení zakázek"))
            vyhodnoceni_zakazek();
    });
}

} // namespace zepir::sibling
