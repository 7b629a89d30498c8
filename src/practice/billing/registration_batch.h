#pragma once

#include "platform/table/database.h"
#include "practice/billing/billing_settings.h"
#include "practice/billing/options.h"
#include "tables/regpacr.h"

namespace zepir {

class Feedback;
class RunLock;

/// The report to the insurers of the patients who registered with the practice in some days.
struct RegistrationBatch {
    BatchPeriod period;
    BatchScope scope;
    DateRange days;
    BillingSettings settings;
    std::vector<RecordOf<REGPACR>> patients = {};
};

/// Fills `patients`, in the order of their names.
void readRegistrations(RegistrationBatch& batch, const Database& database, Feedback& feedback);

/// Warnings about what must be mended before anything can be written.
QStringList obstaclesOf(const RegistrationBatch& batch, const Database& database);

/// Writes a file for each insurer and records it in REGPAC and REGPACR. After a failure no row is stored.
Status writeRegistrationBatch(const RegistrationBatch& batch, const RunLock& lock, Feedback& feedback);

} // namespace zepir
