#include "practice/accounts/accounts.h"
#include "practice/accounts/repricing.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/pojistov.h"

#include <gtest/gtest.h>

namespace zepir {
namespace {

struct Times {
    double repricing;
    double removing;
};

/// Each is one transaction, and so it is also how long the other stations cannot write.
Times measure()
{
    const Station station;
    const Database& database = station.db();
    fillSample(database, SampleSize::large());
    Times times{};

    database.rows<POJISTOV>().set(POJISTOV::bod, 2);
    const Repricing month{.procedures = true, .drugs = true, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 31)};
    times.repricing = millisecondsOf([&] { reprice(database, month).orThrow(); });

    const QDate endOfOldestYear(2021, 2, 28);
    times.removing = millisecondsOf([&] { EXPECT_GT(*Accounts(database).removeSubmitted(endOfOldestYear), 0); });
    EXPECT_EQ(database.rows<UCTYVYK>().sum(UCTYVYK::cenbod), database.rows<UCTY>().sum(UCTY::hcenbod));
    return times;
}

ZEPIR_FIGURES(maintenance)
{
    for (auto _ : state) {
        static const Times times = measure();
        state.counters["accounts.reprice_month_ms"] = times.repricing;
        state.counters["accounts.remove_year_ms"] = times.removing;
    }
}

} // namespace
} // namespace zepir
