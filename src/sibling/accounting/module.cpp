#include "sibling/accounting/module.h"

#include "framework/context/registry.h"
#include "sibling/accounting/cntcerts.h"
#include "sibling/accounting/job_evaluation.h"
#include "sibling/accounting/pick_forms.h"
#include "sibling/accounting/vat_sums.h"

namespace zepir::sibling {

void registerAccounting()
{
    registerPickForms();
    addCertificatePage();
    menuActions().add("soucty_dph", [] { soucty_dph(); });
    menuActions().add("vyhodnoceni_zakazek", [] { vyhodnoceni_zakazek(); });
}

} // namespace zepir::sibling
