#pragma once

#include "platform/table/cursor.h"
#include "sibling/core/vat.h"

#include <QString>

namespace zepir::sibling {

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

} // namespace zepir::sibling
