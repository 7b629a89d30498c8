#pragma once

#include "platform/table/database.h"
#include "tables/platby.h"
#include "tables/poklad.h"

#include <array>

namespace zepir {

/// A line of a payment, as the paid-treatment dialog holds it.
struct PaymentLine {
    QDate dDatum;
    QString cKod;
    QString cPopis;
    QString cVar = " ";
    Decimal nPocet = 1;
    Decimal nCena;

    bool isEmpty() const { return cKod.trimmed().isEmpty(); }
};

/// What a patient pays, and how: the values that the paid-treatment dialog takes and gives back.
struct PaymentOrder {
    static constexpr int kNewSheet = 1;
    static constexpr int kTodaysSheet = 2;
    static constexpr int kLastSheet = 3;
    static constexpr int kDirectReceipt = 4;
    static constexpr int kPayAll = 1;
    static constexpr int kPayAdvance = 2;
    static constexpr int kPayLater = 3;

    QString cRod_cis;
    QString cJmeno;
    int patientId = 0;
    QString insurer; ///< whose price a line may take

    QString cText;
    QString cZp_platby = "H";
    Decimal nCelkem;
    std::array<PaymentLine, 5> lines;
    int nTypNovy = kNewSheet;
    int nTypPoklad = kPayAll;
    int nTypHotKar = 1; ///< 1 cash, 2 card
    Decimal nZalohaKc;
    bool lEetEvid = false;
    /// The purpose that a receipt without a sheet states.
    QString directPurpose = "Platba za ošetření";
    /// The tooth that the treatment paid for is of, in a dental practice; empty when it is of none.
    QString lokalita;
    /// The questions about that tooth that the user has answered Yes to already.
    QStringList confirmed;

    /// The total of the lines, in whole crowns for cash.
    Decimal total() const;
};

/// What a payment has stored.
struct PaymentOutcome {
    int sheetId = 0;
    QString sheetNumber;
    int receiptId = 0; ///< 0 when no receipt was issued
    QString receiptNumber;
    Decimal amount;
    /// A sheet paid in full had less than nothing left, so no receipt was issued.
    bool negativeLeft = false;
};

/// Whether the logged-in user may write into the payments, whichever window he pays from.
bool mayWritePayments();
/// The same, telling him when he may not.
[[nodiscard]] bool demandPaymentRight();

/// Writes a payment: the treatment sheet with its lines, or a receipt without one, then the receipt with the payment
/// row. A treatment of a tooth that the chart in force holds as gone is charged only when the user says so. Numbers and
/// ids are drawn first and the rows are stored in one transaction; only then is the sale recorded, so that a failed
/// record keeps the receipt. An error without a text has already been shown.
Result<PaymentOutcome> writePayment(const Database& database, const PaymentOrder& order);

/// A payment of a stored treatment sheet, as the register's "ZAPLATIT" takes it.
struct SheetPayment {
    int sheetId = 0;
    int nTypPoklad = PaymentOrder::kPayAll; ///< all that is left, or `nZalohaKc`
    int nTypHotKar = 1;                     ///< 1 cash, 2 card
    Decimal nZalohaKc;
    bool lEetEvid = false;
};

/// Issues the receipt and the payment row, and adds the payment to the sheet, which a whole payment closes; cash is
/// rounded to whole crowns. One transaction, after the numbers are drawn.
Result<PaymentOutcome> paySheet(const Database& database, const SheetPayment& payment);
/// paySheet(), then the sale and the receipt's print, telling the user what went wrong.
bool paySheetAndPrint(const Database& database, const SheetPayment& payment);

/// "Třistajedna Kč", "Dvěstědvacet Kč 40 hal.", as a receipt writes its amount.
QString amountInWords(Decimal amount);

/// Records the sale of a receipt that asks for it, when the user's record of sales is on, and keeps its number on the
/// receipt; a failure is told and leaves the receipt as it was.
void recordSale(const Database& database, int receiptId);

/// Prints a receipt on the form that the practice uses.
void printReceipt(int receiptId);

/// Writes the payment, records the sale and prints the receipt, telling the user what went wrong.
/// False when nothing was stored.
bool payAndPrint(const Database& database, const PaymentOrder& order);

} // namespace zepir
