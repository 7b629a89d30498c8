#pragma once

#include "platform/core/value.h"

#include <QString>

namespace zepir::sibling {

// The accounting statements print each cell of their form from a line of the statement that the report runs over,
// named by its record number; the line is read, never moved to.

/// A statement column, by the closing type ("ODD" a from-to range, "PER" a period, "ROC" the year), in the statement's
/// picture. `procedure` is one of "GoRoPoRA1" to "GoRoPoRA4", "GoRoPoRP1" to "GoRoPoRP4" and "GoRoPoVy1" to
/// "GoRoPoVy4". An empty `ctypzaver` takes the line's `TypZaver`; an empty `calias` the report's records.
QString statementColumn(const QString& procedure, const Value& nrad, const QString& ctypzaver = {},
                        const QString& calias = {});

/// The value in the statement's picture: with two decimals unless `oPub.nZaokr` is 1 or 3 (whole units).
QString MujTransForm(const Value& pnhodnota);

/// A column of the line as stored: `oznaceni`, `synt`, `brutto`, `korekce`, `netto`, `pocstav`, `kcs`, `minobd`,
/// `minobd_h`, or "brutto+korekce".
Value statementValue(const QString& column, const Value& nrad);

/// The line's name in the print language; a number outside the statement takes the line in hand.
QString GoText(const Value& nrad);
QString GoText2(const Value& nrad);

/// The sum of a column over the lines from `nodkud` to `npokud`, in the records' order.
Decimal rangeSum(const QString& column, qint64 nodkud, qint64 npokud);

/// Line 1 (name and address) or 2 (legal form, main activity, identification number) of the firm's header.
QString DejRopoNazev(int lnradek);
/// The date or period that the statement covers.
QString Kcemu(const QString& ctypzav);
/// The caption of the statement's units.
QString Vcem();
/// "Okamžik sestavení:" and the date of drawing up.
QString Okamzik();

/// A column of a line of the VAT return `DphPriz`: 1 base, 2 output, 3 input, 4 reduced input, 5 coefficient.
Decimal GoDph(int nrad, int nsloupec);

/// Payments of the receivable in hand (`poh1`, lines `poh1p`) or payable (`zav1_z`, `zav1p_z`) after the closing date.
Decimal paymentsAfterClosing(bool receivable);

void registerStatementFunctions();

} // namespace zepir::sibling
