#pragma once

#include "practice/billing/billing_settings.h"
#include "practice/billing/capitation.h"
#include "practice/billing/working_set.h"
#include "tables/doleva.h"
#include "tables/vykaza.h"

namespace zepir {

class RunLock;

/// All that one run bills, once the user has confirmed it.
struct MonthlyBatch {
    BatchOptions options;
    BillingSettings settings;
    BilledAccounts accounts = {};
    std::vector<RecordOf<VYKAZA>> irregularCare = {};
    std::vector<RecordOf<DOLEVA>> trips = {};
    Register registered = {};
    Decimal nDgKoef = 1;
};

/// Reads the irregular care and the trips, as far as the options include them.
void readOtherCare(MonthlyBatch& batch, const Database& database);

/// The insurers that get files, in ascending order.
QStringList insurersOf(const MonthlyBatch& batch);

/// Warnings about what must be mended before anything can be written.
QStringList obstaclesOf(const MonthlyBatch& batch, const Database& database);

/// Writes every insurer's batch and invoice files and records them in DAVKY, DAVKYR and FAKTURY. After a failure no
/// row is stored. The accounts are left open.
Status writeMonthlyBatch(const MonthlyBatch& batch, const RunLock& lock, Feedback& feedback);

} // namespace zepir
