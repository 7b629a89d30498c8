#pragma once

#include "framework/app/captured_field.h"
#include "framework/ui/base/zibdlg.h"

namespace zepir::sibling {

/// What the tax calculator computes, without its window: VAT forward and backward at a rate, and a penalty.
struct TaxCalculation {
    Decimal tax;
    Decimal result; ///< the total forward, the base backward, the penalty
};
TaxCalculation vatFromBase(Decimal base, Decimal rate);
TaxCalculation vatFromTotal(Decimal total, Decimal rate);
Decimal penalty(Decimal amount, Decimal days, Decimal percentPerDay);

/// The name of the tax field that goes with a base field ("txtZaklad22" with "txtDan22"), or an empty one.
QString pairedTaxField(const QString& baseField);
/// The tax column, counted from 1, that goes with a base column of a grid of items over `source`; 0 for none.
int pairedTaxColumn(const QString& source, int column);

/// The tax calculator of F7: VAT at the firm's three rates, income tax and a penalty. "Zápis" writes the last result
/// into the field that had the focus, and the tax into the tax field beside a base.
class dlgdankalk : public zibdlg {
public:
    explicit dlgdankalk(CapturedField target = {});

    Decimal nPoslKalk;
    Decimal nPoslDan;
    bool lPredatZadanyText = false;
    Decimal nPoslZadany;

protected:
    bool accept() override;
    void cancelled() override;

private:
    struct VatRow {
        Decimal input, tax, result;
        Decimal rate;
    };
    void addVatBlock(bool backward);
    Verdict vat(VatRow& row, bool backward);
    Verdict incomeTax(VatRow& row, Decimal (*tax)(Decimal, const QString&));
    Verdict vypdph22();
    Verdict vypdph5();
    Verdict vypdph3();
    Verdict zpetdph22();
    Verdict zpetdph5();
    Verdict zpetdph3();
    Verdict vyppen();
    void addIncomeTaxBlock();
    void addPenaltyBlock();
    std::vector<ziblbl*> header(Panel& block, const QStringList& captions);
    void fitColumns(const std::vector<ziblbl*>& captions, const std::vector<zibtxt*>& boxes);
    void write();

    CapturedField target_;
    VatRow forward_[3];
    VatRow backward_[3];
    VatRow income_[3];
    Decimal pencastka, pendnu, penproc, penpenale;
};

} // namespace zepir::sibling
