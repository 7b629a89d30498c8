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

/// The texts that name a statement's period, also left as the public values `cOdDo`, `cDatum` and `cMesic`.
QString DejObdOdDo(int mode, const Value& first, const Value& second);

} // namespace zepir::sibling
