#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/table/cursor.h"

#include <map>

namespace zepir::sibling {

/// The print settings of an invoice or an advance invoice, home or foreign, single or in bulk. It reads the public
/// values and the firm's settings, and OK writes the user's choices into the public values, where the invoice print
/// reads them.
class dlg_danzal : public dlgwiz {
public:
    dlg_danzal();

    int ntypfakt = 1; ///< 1 invoice, 2 advance invoice, 3 foreign invoice, 4 foreign advance invoice
    QString ctitulek = "Zadání tisku faktury";
    bool ltextova = false;
    bool llzeprepoc = false;
    bool tiskfakdl = false;
    QString ctypdd;
    int ndruhtisku = 1; ///< more than 1 is a bulk print

    /// The enabling rules; they clear what cannot apply.
    void vysvit();

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    bool isAdvance() const { return ntypfakt == 2 || ntypfakt == 4; }
    void texts();

    Cursor cBanUcty;
    std::map<QString, bool> boxes_; ///< by control name
    int variant_ = 1;
    int language_ = 1;
    QString origin_;
    QString account_;
    Decimal attachments_;
};

/// Creates with a default each public value of the invoice print that is missing, as a caller of `dlg_danzal` must.
void preparePrintPublics();

} // namespace zepir::sibling
