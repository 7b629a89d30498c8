#pragma once

#include "framework/ui/dialogs/dlgwiz.h"

// The figures that a run shows before it asks whether to go on.

namespace zepir {

struct AccountTotals;
struct CapitationSummary;

class Dlg_Davkas : public dlgwiz {
public:
    explicit Dlg_Davkas(const AccountTotals& totals);
};

class dlg_kapdg : public dlgwiz {
public:
    dlg_kapdg(const CapitationSummary& summary, Decimal rate);
};

} // namespace zepir
