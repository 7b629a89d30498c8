#pragma once

#include "practice/billing/format/batch_file.h"
#include "practice/billing/working_set.h"
#include "tables/doleva.h"
#include "tables/pojistov.h"
#include "tables/regpacr.h"
#include "tables/vykaza.h"

#include <map>
#include <set>
#include <tuple>

// The writers of the batches. Each adds what belongs to the file's addressee, or nothing when there is none.

namespace zepir {

/// The workplace under which irregular care and trips of a specialty are billed to an insurer.
QString dejicozar(const BillingSettings& settings, const RecordOf<POJISTOV>& insurer, const QString& specialty);

/// The accounts of a run that hold procedures, parted once by whom and how they are billed, so that the writers of an
/// insurer need not walk all the accounts of the others.
class AccountsByAddressee {
public:
    explicit AccountsByAddressee(const BilledAccounts& accounts);

    /// In the order of the run's accounts.
    const std::vector<const BilledAccount*>& of(const QString& insurer, bool eu, bool onVoucher) const;
    /// Whether the insurer has an account of a person insured in another state, with procedures or without.
    bool hasEu(const QString& insurer) const { return withEu_.contains(insurer); }
    /// How many batches the writers of types 98, 81 and 90 make of them.
    int batches() const;
    /// Of all batches: an account with drugs is two documents, its own and its drugs'.
    int documents() const;

private:
    std::map<std::tuple<QString, bool, bool>, std::vector<const BilledAccount*>> parts_;
    std::set<QString> withEu_;
};

/// Accounts without a voucher: type 98, or 81 in a dental practice.
void davkaau(BatchFile& file, const AccountsByAddressee& accounts);

/// Accounts on a voucher: type 90.
void davkapvo(BatchFile& file, const AccountsByAddressee& accounts);

/// Irregular care: type 05.
void davkanp(BatchFile& file, std::vector<RecordOf<VYKAZA>> care, const RecordOf<POJISTOV>& insurer);

/// The doctor's trips: type 36. The monthly flat rate "08" is billed also without any trip.
/// Whether the rate bills the doctor's transport as one flat amount for the month, whatever the trips.
bool isFlatPerMonth(const TransportRate& rate);
/// The code of the transport that a batch file's document names for such a month.
inline constexpr const char* kFlatTransportCode = "08";

void davkadop(BatchFile& file, std::vector<RecordOf<DOLEVA>> trips, const RecordOf<POJISTOV>& insurer,
              const TransportRate& rate);

/// Registration forms: type 80, always one document. Returns its number.
QString davkareg(BatchFile& file, const std::vector<RecordOf<REGPACR>>& patients);

} // namespace zepir
