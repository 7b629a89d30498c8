#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "practice/patients/card_page.h"
#include "practice/patients/patients.h"

namespace zepir {

struct prenosy;
class AccountsPage;
class frmKarta;
class ListPage;

/// The patient's card: the list of patients, and a `CardPage` for each side of the current one.
///
/// As a picker it stands on the transfer object's `cKod` (a birth number) or `cNaz` (a name), and hands back the same
/// two and `cRod_cis`, `cJmeno`, `cAdr1`, `cAdr2`, `cPsc` and `cPoj`.
class frmKarta : public frmhlav {
public:
    explicit frmKarta(prenosy* transfer = nullptr);

    /// The wider of the user's rights to the whole surgery and to the cards alone.
    static const Right& cardRight();

    // For the pages.
    CursorOf<KARTA>& patients() const { return karta_; }
    using frmhlav::actions;
    using frmhlav::addLineGrid;
    using frmhlav::addLinePage;
    using frmhlav::addPage;
    using frmhlav::finishEdit;
    using frmhlav::mmediainit;
    /// Goes on with the patient who was found: hands him to the picker's caller, or turns to his accounts.
    void openPatient();

    void pohyb() override;
    bool zmena() override;
    bool mayEdit(bool isNew) const override;
    bool vymazh(bool llDefault = false) override;
    void hkf9() override;
    void hkf10() override;
    void hkf11() override;
    void hkf12() override;

private:
    template <class Page, class... Arguments>
    Page* add(Arguments&... arguments);
    void becomePicker(prenosy& transfer);
    bool turnTo(const CardPage* page);
    CardPage& frontPage() const { return *pages_.at(activePage()); }

    void Init() override;
    void pageActivated() override;
    bool KeyPress(QKeyCombination key) override;
    bool escape() override;
    void pridef() override;
    bool validace() override;
    void faze3_save() override;
    void faze6_inet() override;
    void vymazpod() override;

    /// Asks whether the open accounts take a changed EU mark of the card, and notes those that do.
    bool askEuMarkOfAccounts();

    CursorOf<KARTA>& karta_ = open<KARTA>();
    std::vector<std::unique_ptr<CardPage>> pages_; // in the order of their tabs
    QStringList markedAccounts_;                   ///< the open accounts that the save gives the card's EU mark
    ListPage* list_ = nullptr;
    CardPage* records_ = nullptr;
    AccountsPage* accounts_ = nullptr;
};

} // namespace zepir
