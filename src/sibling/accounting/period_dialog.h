#pragma once

#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir::sibling {

/// "Od 01/05/2024 do 31/05/2024", in the language of the firm's prints (`nZibMutace`: 2 English, 3 German).
QString periodHeading(QDate from, QDate to, int language);

/// Asks for the period of a report and for the date that puts a record into it: its entry or its payment. OK leaves
/// the period's heading in the public value `cOdDo`.
class dlgoddo2 : public dlgwiz {
public:
    dlgoddo2();

    QDate ldOd = firstOfMonth(workingDate());
    QDate ldDo = workingDate();
    int lnDatum = 1; ///< 1 the entry date, 2 the payment date
    QString lcTitulek = "Zadání období";
    QString lcText = "Za rozhodující pro zařazení do sestavy považovat:";
    QString lcOd = "od";
    QString lcDo = "do";
    bool ljedenrok = false; ///< the period must lie within one calendar year

protected:
    void aboutToShow() override;
    bool accept() override;

private:
    QDate od_, do_;
    int datum_ = 1;
};

} // namespace zepir::sibling
