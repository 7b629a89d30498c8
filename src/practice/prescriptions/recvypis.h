#pragma once

#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "tables/crecepty.h"
#include "tables/crecsouc.h"

namespace zepir {

class Database;

/// Every drug line of the prescriptions dated in the period, of all patients or of those whom the card now gives the
/// insurer `insurer`, in the order of the drug's name.
CursorOf<CRECEPTY> drugLines(const Database& practice, QDate from, QDate to, const QString& insurer = {});
/// The lines summed per drug code, or per name for a line without a code, in the order of the name.
CursorOf<CRECSOUC> drugTotals(const CursorOf<CRECEPTY>& lines);

/// The print of the lines, or of their totals: the template prints whichever of its two lists has rows.
struct DrugListing {
    CursorOf<CRECEPTY> lines;
    CursorOf<CRECSOUC> totals;
    NoCaseMap<Value> values;
    bool isEmpty = false; ///< no line in the period

    PrintRequest request() const;
};
DrugListing drugListing(CursorOf<CRECEPTY> lines, bool summed, QDate from, QDate to, int typ, const QString& insurer);
/// The same, of the lines that `drugLines` would give; summed, the lines go straight into the totals.
DrugListing drugListing(const Database& practice, QDate from, QDate to, bool summed, int typ, const QString& insurer);

/// "Výpis receptů podle léků": asks for the period and the insurer, and prints the drugs prescribed.
class frmRecVypis : public dlgwiz {
public:
    frmRecVypis();

    QDate ldOd = QDate(workingDate().year(), 1, 1);
    QDate ldDo = workingDate();
    int lnSoucet = 2;
    int lnTyp = 1;
    QString lcPojistov;

protected:
    bool accept() override;
    void cancelled() override;
};

/// The menu action: the right to print patients' data, then the dialog.
void recvypis();

} // namespace zepir
