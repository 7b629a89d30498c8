#include "practice/payments/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/pub.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "framework/ui/kody/words.h"
#include "practice/accounts/access.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/payments/cash_register.h"
#include "practice/payments/payment_dialogs.h"
#include "practice/payments/platby.h"
#include "practice/payments/sales_list.h"
#include "practice/payments/sales_record.h"

namespace zepir {

namespace publics {
inline constexpr Public<QDate> dOd{"dOd"};
inline constexpr Public<QDate> dDo{"dDo"};
inline constexpr Public<Decimal> nTypLek{"nTypLek"};
} // namespace publics

void zaplac()
{
    // The report names every paying patient.
    if (!mayPrint(PrintArea::Platby))
        return;
    dlg_zaplac dialog;
    const QDate thisMonth = firstOfMonth(workingDate());
    dialog.ldOd = thisMonth.addMonths(-1);
    dialog.ldDo = thisMonth.addDays(-1);
    dialog.lnTypLek = 1;
    if (!dialog.run())
        return;
    oApp.oPub.set(publics::dOd, dialog.ldOd);
    oApp.oPub.set(publics::dDo, dialog.ldDo);
    oApp.oPub.set(publics::nTypLek, Decimal(dialog.lnTypLek));
    oApp.oPub.set(publics::lRetVal, true);
    oApp.oPub.set(publics::cOdDo, "Od " + slashDate(dialog.ldOd) + " do " + slashDate(dialog.ldDo));
    printReport({.report = "Zaplac", .title = "Přehled zaplacených ošetření"});
}

void registerPayments()
{
    // The receipts write their amount in words.
    registerWordFunctions();
    forms().add("platby", [](const std::any&) {
        return demandRight(uprava.iZibPlatby, Access::View, "Platby") ? std::make_unique<frmPlatby>() : nullptr;
    });
    menuActions().add("zaplac", [] { zaplac(); });
    registerSalesRecord();
    forms().add<frmEeet>("eeet");
    menuActions().add("eeet", [] { oApp.oSession->spustform("eeet"); });
    menuActions().add("eeet1", eeet1);
    // The receipts name every paying patient and what he paid for; the turnover gives only sums.
    forms().add("PokTrzby", [](const std::any&) -> std::unique_ptr<QWidget> {
        if (!mayPrint(PrintArea::Platby))
            return nullptr;
        return std::make_unique<PokTrzby>();
    });
    forms().add<PokObrat>("PokObrat");
    for (const char* form : {"PokTrzby", "PokObrat"})
        menuActions().add(QString(form).toLower(), [form] {
            oApp.oMojeAplikace->nHelpId = 504500;
            oApp.oSession->spustform(form);
        });
}

} // namespace zepir
