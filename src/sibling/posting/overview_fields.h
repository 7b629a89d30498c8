#pragma once

#include "platform/expr/expr.h"
#include "platform/table/database.h"

#include <QDate>

namespace zepir::sibling::overview {

/// The overviews read the evidences by their fields' names; a field that a table lacks reads as empty.
QString text(const Record& row, const QString& field);
Decimal number(const Record& row, const QString& field);
int integer(const Record& row, const QString& field);
bool logical(const Record& row, const QString& field);
/// Of a date or of a date-time's day.
QDate date(const Record& row, const QString& field);

/// Amounts differ when they are unequal both as they are and rounded to hundredths.
bool differ(const Decimal& a, const Decimal& b);
/// An empty day lies outside every range.
bool outside(const QDate& day, const QDate& from, const QDate& to);

/// A document's findings joined on its last row, cut to its 255 characters, and all its rows marked as wrong.
void markFindings(std::vector<Record>& rows, const QStringList& found);

/// The finding of a cash or stock document on a side that its series does not number, after the others: the save
/// refuses such a document, but older data or other paths may hold one.
inline const QString kWrongSide = "Příjem/výdej dokladu neodpovídá dokladové řadě";

/// The saved rows of the evidence that meet the condition, in stored order; a condition over a field that the
/// evidence lacks meets none.
std::vector<Record> selected(const Database& database, const QString& evidence, const Expr& condition);

} // namespace zepir::sibling::overview
