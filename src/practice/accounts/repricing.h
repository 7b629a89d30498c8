#pragma once

#include "framework/context/pub.h"
#include "platform/table/database.h"

namespace zepir {

/// What is to be priced anew from the code lists as they are now.
struct Repricing {
    bool procedures = false; ///< of open accounts, as are the drugs
    bool drugs = false;
    bool prescriptions = false;
    bool irregularCare = false;
    bool labelProcedures = false; ///< of open laboratory labels, as are the products
    bool labelProducts = false;
    QDate from;
    QDate to;
    bool ownOnly = false; ///< only the doctor's own accounts and irregular care

    bool hasArea() const
    {
        return procedures || drugs || prescriptions || irregularCare || labelProcedures || labelProducts;
    }
};

/// The period whose procedures a refused batch run proposes to price anew; the re-pricing's dialog takes it once.
inline constexpr Public<QDate> dPrecenOd{"dPrecenOd"};
inline constexpr Public<QDate> dPrecenDo{"dPrecenDo"};

/// Told of the work as it goes on.
struct RepricingObserver {
    std::function<void(qint64 done, qint64 total)> progress = [](qint64, qint64) {};
    /// A line that keeps its price, and why.
    std::function<void(const QString&)> skipped = [](const QString&) {};
    /// A record that keeps its prices by right, as a sent e-prescription does: no fault.
    std::function<void(const QString&)> kept = [](const QString&) {};
};

/// One transaction: all of it is stored, with the accounts' totals, or nothing.
Status reprice(const Database& database, const Repricing& choice, const RepricingObserver& observer = {});

} // namespace zepir
