#pragma once

#include "framework/ui/base/zibdlg.h"
#include "platform/table/database.h"

namespace zepir::sibling {

/// The sums of one row of the VAT-sum window: bases and VAT at the firm's three rates, their totals and the number
/// of records.
struct VatSumRow {
    Decimal zakl1, zakl2, zakl3, celkem;
    Decimal dan1, dan2, dan3, dan;
    int pocet = 0;

    VatSumRow& operator+=(const VatSumRow& other);
};

/// "Součty Odvodů / Nároků": the VAT of the received supplies, of the issued ones and of both, which its caller has
/// summed. It computes nothing.
class frmsumodna : public zibdlg {
public:
    frmsumodna();

    VatSumRow p; ///< received
    VatSumRow v; ///< issued
    VatSumRow x; ///< both

private:
    void addRow(Panel& grid, const QString& caption, const QString& letter, VatSumRow& row);
};

/// Which date puts a document into the sums.
enum class VatSumDate { Entry = 1, Payment = 2 };

/// The sums of the documents of a period: the received ones are the received invoices and the cash expenses, the
/// issued ones the issued invoices and the cash receipts; "both" adds the two.
struct VatSums {
    VatSumRow received, issued, both;
};
VatSums vatSums(const Database& firm, QDate from, QDate to, VatSumDate date);

/// "Součty DPH": asks for the period and its date, and shows the sums.
void soucty_dph();

} // namespace zepir::sibling
