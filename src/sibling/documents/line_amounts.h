#pragma once

#include "platform/core/decimal.h"
#include "platform/table/cursor.h"
#include "sibling/core/vat.h"
#include "sibling/documents/line_faults.h"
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

/// The VAT field that follows a header's base at a rate as it is typed ("dan22" of "zaklad22"), or empty.
QString vatFieldOfBase(const TableDef& header, const QString& base);
/// A base typed on a header carries its VAT at its rate on the document's day, as the tax calculator rounds it; what
/// the user types into the VAT afterwards stands.
void vatFromTypedBase(Cursor& header, const QString& base);

/// A cash item's VAT and total follow what the user types into its rate, base, VAT or total; an invoice line's amount
/// its quantity and price.
void computeWhileTyping(Cursor& lines, const std::map<QString, zibtxt*>& editors);

/// Fills what the posting reads of the lines of the current document beyond what the form shows: on the lines that
/// the edit changed, and on the header the sums of its items when they changed.
void completeLines(Cursor& header, Cursor& lines);

} // namespace zepir::sibling
