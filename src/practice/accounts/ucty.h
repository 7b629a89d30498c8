#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/field_checks.h"

namespace zepir {

/// The overview of all accounts: their headers are edited here, and they are closed, reopened and printed.
/// Accounts are opened, and their lines written, on the patient's card.
class frmUcty : public frmhlav {
public:
    frmUcty();

    bool zmena() override;
    void tisk() override;
    void hkf9() override { pressButton("buton1"); }
    void hkf10() override { pressButton("buton2"); }
    void hkf11() override { pressButton("buton3"); }
    void hkf12() override { pressButton("buton4"); }

private:
    void addList();
    void addCard();
    void addLinePages();
    void addButtons();
    void toggleClosed();
    void reopenInBulk();
    /// Asked when an original batch billed the account at the insurer that the save takes from it.
    bool mayChangeInsurer();

    bool validace() override { return checks_.passAll() && mayChangeInsurer(); }
    void faze3_save() override;

    CursorOf<UCTY>& ucty_ = open<UCTY>();
    CursorOf<UCTYVYK>& vykony_ = open<UCTYVYK>(CursorUse::ReadOnly);
    CursorOf<UCTYLEKY>& leky_ = open<UCTYLEKY>(CursorUse::ReadOnly);
    Accounts accounts_{practiceDatabase()};
    FieldChecks checks_;
};

} // namespace zepir
