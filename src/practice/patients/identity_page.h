#pragma once

#include "practice/accounts/field_checks.h"
#include "practice/patients/karta.h"

namespace zepir {

/// Who the patient is, where he lives, and how he is insured and registered.
class IdentityPage : public CardPage {
public:
    IdentityPage(frmKarta& card, Panel& page);

    bool validace() override;

private:
    void addPerson(Panel& group);
    void addInsurance(Panel& group);
    void addAddress(Panel& group);
    zibtxt& box(Panel& panel, const QString& caption, AnyField field);
    /// Offers to make a number of the foreigners' form for a card without any; true when the card has one now.
    bool offerForeignersNumber();

    frmKarta& card_;
    CursorOf<KARTA>& karta_;
    FieldChecks checks_;
};

} // namespace zepir
