#pragma once

#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/table/cursor.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the sums and the checks of a document's lines both read of them and of their header.

namespace zepir::sibling {

/// How a document's lines carry its money, told by their fields so that every table of lines is summed: items at a VAT
/// rate (cash, received invoices, other receivables and payables), items on accounts (general documents, bank
/// statements), priced invoice lines, stock rows, the documents that a set-off settles.
enum class Lines { None, Vat, Accounts, Invoice, Stock, SetOff };

Lines linesOf(const TableDef& table);
Lines linesOf(const Cursor& lines);
/// Whether `value` fits the numeric field as it is declared: its whole places, and one of them for a minus.
bool fits(const TableDef& table, const char* field, const Decimal& value);
bool isExempt(const QString& rate);
/// A firm that does not pay VAT charges none, whatever rate a line names.
Decimal percentOf(const QString& rate);
/// A line paired with the document that it pays.
bool paysDocument(const Record& line);
/// The days whose rates a document's items are classed by, the first filled: its taxable supply, else its payment,
/// arrival or issue.
inline constexpr std::array<const char*, 5> kRateDays = {"uskut", "zaplaceno", "dosla", "vystavena", "datum"};
QDate rateDay(const Record& header);
/// The lines of the current document that the edit has changed, deleted ones included.
std::vector<Record> changedLines(const Cursor& lines, int id);
/// A header in another currency than the firm's that keeps its own sum beside the accounting one: its lines are in
/// its currency, its amounts by rate in the firm's.
bool keepsOwnSum(const Record& header);
/// The day whose rates an invoice's lines are classed by: its taxable supply, else its issue.
QDate invoiceDay(const Record& invoice);

/// What `compute` gives, or nothing when its arithmetic goes beyond what a decimal holds.
template <typename Compute>
auto checked(const Compute& compute) -> std::optional<decltype(compute())>
{
    try {
        return compute();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace zepir::sibling
