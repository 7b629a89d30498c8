#pragma once

#include "practice/billing/format/batch_file.h"

#include <functional>

namespace zepir {

/// What is agreed with an insurer beside the price of the care. Zero means that it does not apply.
struct AgreedPayments {
    Decimal flatRate;
    Decimal capitation;
    Decimal maximum;

    /// The amount to bill: a flat rate replaces the care and the capitation, and a maximum caps whichever applies.
    Decimal totalWith(const CareSums& care) const;
};

struct Invoice {
    QString number;
    QDate issued;
    QDate due;
    InvoiceOptions options;
    AgreedPayments agreed;
};

/// The contents of the FDAVKA that goes with a batch file. An invoice for batches lists a flat rate and a capitation
/// as batches of their own, so they draw batch numbers.
QByteArray davkafak(const BatchFile& file, const Invoice& invoice);

/// The first number after `last` that is not taken, as wide as `last`; nothing when the series has come full circle.
std::optional<QString> dejcisfakt(const QString& last, const std::function<bool(const QString&)>& isTaken);

} // namespace zepir
