#pragma once

#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"

namespace zepir {

/// Asks for a period, or for one date, and leaves its text for report headings in the public value `cOdDo`.
class dlgoddo : public dlgwiz {
public:
    dlgoddo();

    QString lcTitulek = "Zadání období";
    QString lcText = "Zadejte datum pro výběr:";
    QString lcOd = "od";
    QString lcDo = "do";
    QDate ldOd = firstOfMonth(workingDate());
    QDate ldDo = workingDate();
    bool lOd = true;        ///< false asks for `ldDo` alone
    bool ljedenrok = false; ///< the period must lie within one calendar year

protected:
    void aboutToShow() override { setWindowTitle(lcTitulek); }
    bool accept() override;
};

} // namespace zepir
