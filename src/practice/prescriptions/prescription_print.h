#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "tables/poukazy.h"
#include "tables/recepty.h"

#include <optional>

namespace zepir {

/// "Tisk receptu/poukazu": whether a prescription or a voucher goes into its pre-printed form or whole onto blank
/// paper. The practice remembers the choice.
class dlg_tiskrec : public dlgwiz {
public:
    dlg_tiskrec();

    bool llTiskBlank = true; ///< out: the whole form on blank paper
    /// In: into the pre-printed form or not, as the patient's insurer has it; nothing takes the practice's choice,
    /// which the dialog then remembers.
    std::optional<bool> intoFormOfInsurer;

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    bool intoForm_ = false;
};

/// The prescription's own print, after the right to print and the kind of paper: a prescription that the central
/// repository holds gets its průvodka, which names it there, and any other the form of 10/2009.
void printPrescription(const RecordOf<RECEPTY>& prescription);
/// The voucher for a medical device on its form.
void printVoucher(const RecordOf<POUKAZY>& voucher);

} // namespace zepir
