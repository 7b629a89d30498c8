#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/dental/label_rules.h"

#include <map>

namespace zepir {

/// The register of laboratory labels: the work ordered from a dental laboratory, with the procedures and the items
/// that it takes, until it is handed over and written to the patient's account.
class frmStitky : public frmhlav {
public:
    frmStitky();

    bool zmena() override;
    bool pridejh() override;
    bool pridejv() override;
    bool vymazv(bool llDefault = false) override;
    bool KeyPress(QKeyCombination key) override;
    void tisk() override;

    /// The costing of the current label, shown or printed.
    void kalkulace(bool print);

private:
    void addList();
    void addHeader();
    void addButtons(Panel& page);
    void addProcedurePage();
    void addItemPage();

    void pridef() override;
    bool validace() override;
    /// Whether every line of the label has a localisation that its code allows; else says why and shows the line.
    bool linesCoded();
    bool linesLocalised();
    void vymazpod() override;
    void pageActivated() override;

    void findPatient();
    void takeCard();
    /// Whether the current line belongs to a label that takes changes.
    bool lineOfOpenLabel(const Cursor& lines) const;
    void recomputeProcedure();
    void recomputeItem(Decimal oldQuantity);
    /// The quantity that the current item line's calculations were made or typed for.
    Decimal quantityOfCalculations() const;
    void lookUpItem();
    void groupChanged();
    void complete();
    std::optional<Record> entryOfPriceList() const;

    CursorOf<LABUCTY>& stitky_ = open<LABUCTY>();
    CursorOf<LABVYK>& vykony_ = open<LABVYK>();
    CursorOf<LABLEKY>& leky_ = open<LABLEKY>();
    /// By line, the quantity that its calculations were last made for, while they are not stored yet.
    std::map<RecNo, Decimal> quantityOf_;
    std::map<RecNo, QString> codeOf_;     ///< the code that a line's calculations were made for
    std::map<RecNo, Decimal> typedPrice_; ///< of a procedure priced directly, kept while its count is 0
    /// The code and tooth of the other kind last said on leaving a line's localisation, which is not said again.
    QString kindSaid_;
};

/// Shows the costing of a label.
class dlg_kalkul : public dlgwiz {
public:
    explicit dlg_kalkul(const LabelCosting& costing);
};

} // namespace zepir
