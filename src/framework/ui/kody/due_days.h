#pragma once

#include <QString>

namespace zepir {

class Database;

/// Where a product keeps what an invoice's due days depend on, by the names that its tables use.
struct DueDaysSources {
    QString paymentForms = "CisUhr";
    QString paymentForm = "foruhr";
    QString dueAtOnce = "spla_vy"; ///< not empty: the form is paid on the spot
    QString partners = "CisIco";
    QString partner = "ico";
    QString partnerDays = "SplatDnu";
    QString partnerGroup = "Skupina";
};

/// Days from an invoice's issue until it is due: none for a form paid on the spot, else the partner's own days when he
/// is of the group (any, when none is given), else the firm's `nZibSplatDnu`. A table or field that the database
/// lacks is passed over.
int dejsplatdnu(const Database& database, const QString& paymentForm, const QString& partner, const QString& group = {},
                const DueDaysSources& sources = {});

} // namespace zepir
