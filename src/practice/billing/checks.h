#pragma once

#include "practice/billing/working_set.h"
#include "tables/chyby.h"

namespace zepir {

struct BillingSettings;

/// What the recapitulation of the accounts shows.
struct AccountTotals {
    int batches = 0;
    int accounts = 0;
    int documents = 0; ///< as the batches' headers count them
    int procedureLines = 0;
    int drugLines = 0;
    CareSums sums;
};

/// Drops the procedures that the capitation pays for, by their flag in the tariff and the account's specialty.
void smazkap(BilledAccounts& accounts, const Database& codeLists, Feedback& feedback);

/// The procedure lines that repeat their code for the patient beyond its limit, as rows of a protocol.
std::vector<RecordOf<CHYBY>> lifetimeBreaches(const BilledAccounts& accounts, const Database& database);

/// Drops the accounts that have no lines.
void smazuct(BilledAccounts& accounts, Feedback& feedback);

/// One row for everything that the insurers would refuse, by account. No date may lie after `lastDay`.
std::vector<RecordOf<CHYBY>> kontrol2(const BilledAccounts& accounts, const Database& codeLists,
                                      const BillingSettings& settings, QDate lastDay, Feedback& feedback);

/// Sums each account up from its lines, as they are priced.
AccountTotals prepocen(BilledAccounts& accounts, Feedback& feedback);

} // namespace zepir
