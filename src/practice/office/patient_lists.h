#pragma once

#include "framework/data/dlgoddo.h"
#include "platform/expr/expr.h"

#include <QSet>

namespace zepir {

class Database;

/// The patients whose birthday falls within the period, which may run over the new year.
Expr birthdaysWithin(QDate from, QDate to);
/// The birth numbers of the patients with an account dated within the period.
QSet<QString> patientsWithAccounts(const Database& database, QDate from, QDate to);
/// The registered patients who have had no account since the day.
Expr absentSince(const Database& database, QDate since);

} // namespace zepir
