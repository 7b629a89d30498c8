#pragma once

#include "framework/data/dlgoddo.h"
#include "platform/expr/expr.h"

namespace zepir {

class Database;

/// The patients whose birthday falls within the period, which may run over the new year.
Expr birthdaysWithin(QDate from, QDate to);
/// The registered patients who have had no account since the day.
Expr absentSince(const Database& database, QDate since);

/// The registered patients who have not come since a day.
class Neprised : public dlgoddo {
public:
    Neprised();

protected:
    bool accept() override;
};

} // namespace zepir
