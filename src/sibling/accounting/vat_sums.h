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

    /// Sets the 27 sums from rows of received, issued and both.
    void take(const VatSumRow& received, const VatSumRow& issued, const VatSumRow& both);

    // Received supplies (p), issued ones (v) and both (x): bases at the three rates and their total, VAT at the
    // three rates and its total, the number of records.
    Decimal nsumpzakl1, nsumpzakl2, nsumpzakl3, nsump, nsumpdan1, nsumpdan2, nsumpdan3, nsumpdan;
    int nsumpPZ = 0;
    Decimal nsumvzakl1, nsumvzakl2, nsumvzakl3, nsumv, nsumvdan1, nsumvdan2, nsumvdan3, nsumvdan;
    int nsumvPZ = 0;
    Decimal nsumxzakl1, nsumxzakl2, nsumxzakl3, nsumx, nsumxdan1, nsumxdan2, nsumxdan3, nsumxdan;
    int nsumxPZ = 0;

private:
    struct Cells {
        Decimal *zakl1, *zakl2, *zakl3, *celkem, *dan1, *dan2, *dan3, *dan;
        int* pocet;
    };
    void addRow(Panel& grid, const QString& caption, const QString& letter, const Cells& row);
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
