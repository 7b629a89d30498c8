#pragma once

#include "framework/ui/dialogs/dlgwiz.h"
#include "practice/codelists/price_list.h"

namespace zepir {

/// Asks for a spreadsheet of prices and for the price that it fills.
class dlg_impcen : public dlgwiz {
public:
    /// `table` names the file that is proposed; `options` are the captions of the prices.
    dlg_impcen(const QString& lcTitulek, const QString& table, const QStringList& options);

    QString lcSoubXls;
    int lnTyp = 1;

private:
    bool accept() override;

    zibtxt* file_;
};

/// Asks for the rate and the rounding of a re-pricing.
class dlg_precen : public dlgwiz {
public:
    dlg_precen();

    Decimal lnSazba;
    PriceRounding lnZaokr = PriceRounding::Crowns;
};

/// Asks which price to take for a procedure that the price list has.
class dlg_cenikvyk : public dlgwiz {
public:
    static constexpr int kInsurersPrice = 4;
    static constexpr int kNoPrice = 5;

    /// `entry` is a row of `CENIKVYK`.
    explicit dlg_cenikvyk(const Record& entry);

    /// A variant 1 to 3, or one of the two above.
    int nTypVar = 1;
};

} // namespace zepir
