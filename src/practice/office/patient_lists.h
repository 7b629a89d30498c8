#pragma once

#include "framework/data/dlgoddo.h"
#include "platform/expr/expr.h"

namespace zepir {

class Database;

/// The patients whose birthday falls within the period, which may run over the new year.
Expr birthdaysWithin(QDate from, QDate to);
/// The registered patients who have had no account since the day.
Expr absentSince(const Database& database, QDate since);

/// The birthdays of a period, printed as a list.
class Narozky : public dlgoddo {
public:
    Narozky();

protected:
    bool accept() override;
};

/// The prosthetic work entered in the queue within a period.
class Protet : public dlgoddo {
public:
    Protet();

protected:
    bool accept() override;
};

/// The registered patients who have not come since a day.
class Neprised : public dlgoddo {
public:
    Neprised();

protected:
    bool accept() override;
};

} // namespace zepir
