#pragma once

#include "framework/calc/fiscal_year.h"

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The first of the register's business years that holds the day, in stored order.
std::optional<YearBounds> registeredYear(const Database& firm, QDate day);

/// The fiscal year of the open firm, by its settings and its register of business years.
FiscalYear fiscalYear();

/// The day itself when it lies in the firm's year, else the year's first day for an earlier one and its last for a
/// later one.
QDate withinFirmsYear(QDate day);

/// The period of the firm's books, "01" to "12", that a case of `day` is posted into when the firm derives periods
/// from the case's date: that of its month, the last for the months beyond the twelfth of a long first business year.
/// Within `withinYear` a case outside the firm's year falls into the year's first period when it is earlier, and its
/// last when it is later, not into the period of its month in this year's books.
QString casePeriod(QDate day, bool withinYear);

/// The texts that name a statement's period, also left as the public values `cOdDo`, `cDatum` and `cMesic`.
QString DejObdOdDo(int mode, const Value& first, const Value& second);

} // namespace zepir::sibling
