#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

// The figures that a run shows before it asks whether to go on.

namespace zepir {

struct AccountTotals;
struct Capitation;
struct CapitationSummary;

class Dlg_Davkas : public dlgwiz {
public:
    /// A run asks whether to go on; the check of open accounts only shows what a run would bill, and is closed.
    enum class Use { BeforeRun, AfterCheck };

    explicit Dlg_Davkas(const AccountTotals& totals, Use use = Use::BeforeRun);
};

class dlg_kapdg : public dlgwiz {
public:
    /// `applied` is the coefficient that the run applies; `expected` is what its invoices will bill for capitation.
    dlg_kapdg(const CapitationSummary& summary, Decimal rate, Decimal applied,
              const std::vector<std::pair<QString, Capitation>>& expected);
};

} // namespace zepir
