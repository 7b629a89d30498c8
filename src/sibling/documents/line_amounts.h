#pragma once

#include "platform/core/decimal.h"
#include "platform/table/cursor.h"
#include "sibling/core/vat.h"
#include "sibling/documents/payment_lines.h"

#include <QDate>
#include <QString>

#include <map>

namespace zepir {
class zibtxt;
}

namespace zepir::sibling {

/// Where a line's amount at a VAT rate goes among the per-rate fields of cash and general documents.
enum class RateClass { Basic, Reduced, SecondReduced, Zero, Exempt, Unknown };

/// The class of a rate as a line writes it ("21.0", "0", "OS"), by the firm's rates in force on `day`, tested as the
/// posting tests them: basic, reduced, second reduced, zero, exempt. An empty rate is zero.
RateClass rateClassOf(const QString& rate, QDate day);
/// The same by rates read once for many lines.
RateClass rateClassOf(const QString& rate, QDate day, const VatRates& rates);

/// A cash item's VAT and total follow what the user types into its rate, base, VAT or total; an invoice line's amount
/// its quantity and price.
void computeWhileTyping(Cursor& lines, const std::map<QString, zibtxt*>& editors);

/// Why the amounts typed into the current line of `header` cannot stand: a discount outside 0 to 100 %, or a total or
/// VAT too large for its field or, in the firm's currency, for the journal; empty when they can.
QString lineAmountFault(const Record& header, const Cursor& lines);

/// Why the amount typed into the header's `field` cannot stand: too large, in the firm's currency, for the journal,
/// or VAT of a firm that does not pay it; empty when it can.
QString headerAmountFault(const Record& header, const QString& field);

/// Why an issued invoice cannot carry a line at `rate`, which is not in force on its day of taxable supply; empty
/// when it can.
QString invoiceRateFault(const Record& invoice, const QString& rate);
QString invoiceRateFault(const Record& invoice, const QString& rate, const VatRates& rates);

/// Why the save cannot take a line of the current document that the user changed, or empty.
QString lineFault(const Cursor& header, const Cursor& lines);

/// Why a document in another currency whose lines this edit leaves as they are cannot be saved: its amount in its
/// currency is not the sum of its lines, which the save would make it without a word. Empty when it can.
QString ownSumFault(const Cursor& header, const Cursor& lines);

/// Fills what the posting reads of the lines of the current document beyond what the form shows: on the lines that
/// the edit changed, and on the header the sums of its items when they changed.
void completeLines(Cursor& header, Cursor& lines);

} // namespace zepir::sibling
