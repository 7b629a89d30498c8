#pragma once

#include "framework/data/dlgoddo.h"
#include "platform/expr/expr.h"

namespace zepir {

class Database;

/// Patients who are not registered, are alive and have had no account since the day: their cards may be shredded.
Expr cardsToShred(const Database& database, QDate since);
/// Patients who died before the day.
Expr deceasedBefore(QDate day);
/// Registered patients without a procedure of the code in the period.
Expr withoutProcedure(const Database& database, const QString& code, QDate from, QDate to);

/// The cards of patients who left the practice and have not come since a day.
class Skart1 : public dlgoddo {
public:
    Skart1();

protected:
    bool accept() override;
};

/// The cards of patients who died before a day.
class Skart2 : public dlgoddo {
public:
    Skart2();

protected:
    bool accept() override;
};

/// The registered patients who have not had their preventive check-up in a period.
class Prevent : public dlgoddo {
public:
    Prevent();

    QString lcKod;

protected:
    bool accept() override;
};

/// Registers the lists and the print of the standing medications, `Vypissl`.
void registerRecordLists();

} // namespace zepir
