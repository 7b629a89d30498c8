#pragma once

#include "practice/billing/format/batch_file.h"
#include "practice/billing/working_set.h"
#include "tables/doleva.h"
#include "tables/pojistov.h"
#include "tables/regpacr.h"
#include "tables/vykaza.h"

// The writers of the batches. Each adds what belongs to the file's addressee, or nothing when there is none.

namespace zepir {

/// The workplace under which irregular care and trips of a specialty are billed to an insurer.
QString dejicozar(const BillingSettings& settings, const RecordOf<POJISTOV>& insurer, const QString& specialty);

/// Accounts without a voucher: type 98, or 81 in a dental practice.
void davkaau(BatchFile& file, const BilledAccounts& accounts);

/// Accounts on a voucher: type 90.
void davkapvo(BatchFile& file, const BilledAccounts& accounts);

/// Irregular care: type 05.
void davkanp(BatchFile& file, std::vector<RecordOf<VYKAZA>> care, const RecordOf<POJISTOV>& insurer);

/// The doctor's trips: type 36. The monthly flat rate "08" is billed also without any trip.
void davkadop(BatchFile& file, std::vector<RecordOf<DOLEVA>> trips, const RecordOf<POJISTOV>& insurer,
              const TransportRate& rate);

/// Registration forms: type 80, always one document. Returns its number.
QString davkareg(BatchFile& file, const std::vector<RecordOf<REGPACR>>& patients);

} // namespace zepir
