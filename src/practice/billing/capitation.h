#pragma once

#include "platform/core/decimal.h"
#include "practice/billing/options.h"

#include <vector>

namespace zepir {

class Database;
class Feedback;

struct RegisteredPatient {
    QString name;
    QString insurer;
    QDate born;
};

/// The patients for whom capitation is paid on one day.
struct Register {
    QDate day;
    int cards = 0; ///< all that were looked at
    std::vector<RegisteredPatient> patients = {};
    QStringList insurers = {};       ///< of every card that was ever registered, whoever its doctor
    QStringList withoutInsurer = {}; ///< "Novák Jan (karta č. 12)": registered, of the scope, and of no insurer
};

Register readRegister(const Database& database, const BatchScope& scope, QDate day, Feedback& feedback);

/// What the recapitulation of the registered patients shows.
struct CapitationSummary {
    int nPocCelPoj = 0; ///< patients
    int nPocRegPoj = 0; ///< registered ones
    int nPocJedPoj = 0; ///< the same, weighted by age
    int nPocNorPoj = 0; ///< the norm of the specialty
    int nPocProc = 0;   ///< per cent of the norm
    Decimal nDgKoef = 1;
};

/// Unlike the payment, the norm keeps to the age indices that held when it was set.
CapitationSummary summarise(const Register& registered, const QString& specialty, Feedback& feedback);

/// The weight of a patient on `day`, by the indices that the insurers paid on `indicesDay`.
Decimal vekkoef(QDate born, QDate day, QDate indicesDay);

/// Lowers the payment of a practice with more than 130 % of the norm.
Decimal degressiveCoefficient(int percentOfNorm);

struct Capitation {
    Decimal nPocJedPoj; ///< the insurer's patients, weighted by age
    Decimal nKapCena;   ///< whole crowns
};

/// The capitation of one insurer, at `rate` for a patient of weight 1.
Capitation kapplat(const Register& registered, const QString& insurer, Decimal rate, Feedback& feedback);

} // namespace zepir
