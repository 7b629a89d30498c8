#pragma once

#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/expr/expr.h"
#include "tables/etrzby.h"

namespace zepir {

/// The recorded sales; those that still wait for their fiscal code are marked.
class frmEeet : public frmhlav {
public:
    frmEeet();

    /// Sends the waiting sales, and stays on the row.
    void odeslat();

private:
    CursorOf<ETRZBY>& etrzby_ = open<ETRZBY>();
};

/// The conditions of the list of documents recorded in the record of sales.
class dlg_eeet1 : public dlgwiz {
public:
    dlg_eeet1();

    QString lcTitulek = "Soupis zaevidovaných dokladů v EET";
    QString lcText = "Tisknout doklady dle data tržby:";
    QDate ldOd;
    QDate ldDo;
    int lnTyp = 1;
    Decimal lnProvozovna;
    int lnTyp1 = 1;
    QString lcPokladna;
    int lnTyp2 = 1;
    int lnTyp3 = 1;
    bool llTestovaci = false;

protected:
    void aboutToShow() override;
    bool accept() override;
};

/// The sales that the dialog's choices select.
Expr salesCondition(const dlg_eeet1& choices, const QString& ownDic);

/// Asks for the conditions and prints the report "Eeet1".
void eeet1();

} // namespace zepir
