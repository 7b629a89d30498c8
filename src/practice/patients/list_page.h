#pragma once

#include "practice/patients/karta.h"

namespace zepir {

/// The list of patients under one box that finds them by name or by birth number, whichever is typed.
class ListPage : public CardPage {
public:
    ListPage(frmKarta& card, Panel& page);

    /// As if the text had been typed.
    void search(const QString& text);
    /// What was typed, if no patient matches it; the box is emptied.
    std::optional<PatientSearch> takeMissedSearch();

    void activated() override;
    bool keyPressed(QKeyCombination key) override;

private:
    void find(const QString& typed);
    bool browse(Qt::Key key);

    frmKarta& card_;
    zibtxt* box_;
    QString text_;
    std::optional<PatientSearch> missed_;
};

} // namespace zepir
