#pragma once

#include "practice/patients/karta.h"
#include "tables/chorob.h"

namespace zepir {

/// The medical record: the patient's dated entries, the newest first. They are lines of the card, saved with it.
class RecordsPage : public CardPage {
public:
    explicit RecordsPage(frmKarta& card);

    bool keyPressed(QKeyCombination key) override;
    void pridef() override;
    bool validace() override;
    Panel& buttons() const { return *buttons_; }

private:
    void addEntry();
    bool mayChange() const;

    frmKarta& card_;
    CursorOf<CHOROB>& entries_;
    zibedt* text_;
    Panel* buttons_;
};

} // namespace zepir
