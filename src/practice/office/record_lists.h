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

/// The registered patients who have not had their preventive check-up in a period.
class Prevent : public dlgoddo {
public:
    Prevent();

    QString lcKod;

protected:
    bool accept() override;
};

/// Registers the lists of shredding (`Skart1`, `Skart2`), the check-ups and the print of the standing medications,
/// `Vypissl`.
void registerRecordLists();

} // namespace zepir
