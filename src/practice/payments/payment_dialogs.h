#pragma once

#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/clock.h"
#include "platform/core/decimal.h"

#include <QDate>

class QLabel;

namespace zepir {

/// How one treatment sheet is paid: all that is left or an advance, in cash or by card.
class dlg_zaplat : public dlgwiz {
public:
    static constexpr int kWhole = 1;
    static constexpr int kAdvance = 2;

    dlg_zaplat();

    QString lcCisPlatby;
    Decimal lnZaplCena;
    int lnTypPoklad = kWhole;
    int lnTypHotKar = 1;
    Decimal lnZalohaKc;
    bool llEetEvid = false;

protected:
    void aboutToShow() override;
};

/// The period and the documents of the report of paid treatments.
class dlg_zaplac : public dlgwiz {
public:
    dlg_zaplac();

    QDate ldOd;
    QDate ldDo;
    int lnTypLek = 1;

protected:
    bool accept() override;

private:
    QString doctor_;
};

/// Shows a QR payment code and what it carries.
class dlg_qrplatba : public dlgwiz {
public:
    dlg_qrplatba();

    QString cIban;
    QString cBic;
    Decimal nCastka;
    QString cMena = "CZK";
    QString cVarSym;
    QDate dSplatnost = Clock::today();
    QString cKonSym = "0308";
    QString cZprava;

    /// Shows the dialog, or only a warning when there is no code to show.
    void ukaz();

private:
    QString shownIban_;
    QString shownAmount_;
    QString shownDate_;
    QLabel* picture_ = nullptr;
};

/// "01/02/2026", as the payment and sales-record dialogs write a date.
QString slashDate(QDate date);

} // namespace zepir
