#pragma once

#include "platform/core/decimal.h"

#include <QDate>
#include <QMap>

namespace zepir {

struct TransportRate {
    QString code; ///< empty: the code of the run, at the insurer's rate per kilometre
    Decimal amount;
};

/// What billing needs to know of the practice and of the doctor, as plain values.
struct BillingSettings {
    /// Those of the open practice and the logged-in user.
    static BillingSettings current();

    QDate workingDate;
    QString user;
    QString folder;

    bool dental = false;
    QString specialty;
    QString version; ///< of the insurers' data interface
    QString kindOfCare;
    int paymentDays = 0;

    QString doctor;
    QString icz;
    QString icp;
    QString secondIcp;
    QString secondSpecialty;
    QString ico;
    QString branchOfIco;
    QString bankCode;
    QString bankAccount;
    Decimal capitationRate;

    // By the insurer's code.
    QMap<QString, Decimal> flatRates;
    QMap<QString, Decimal> maximumPayments;
    QMap<QString, Decimal> capitationBonuses;
    QMap<QString, TransportRate> transportRates;

    /// The insurer's branch office, which is that of the facility's district.
    QString insurerBranch() const;
};

} // namespace zepir
