#include "practice/billing/checks.h"
#include "practice/billing/feedback.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/run.h"
#include "support/base/fake_clock.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr int kAccounts = 5'000;
constexpr int kRuns = 3;

struct Times {
    double preparing; ///< selecting and checking, which come before the last question
    double running;   ///< writing and closing, which follow it
};

Times billOnce(const Database& database)
{
    const RunLock lock = RunLock::take(database).orThrow();
    MonthlyBatch batch{{.period = {QDate(2025, 3, 1)}, .contents = {.lAUAno = true, .lFakAno = true}},
                       BillingSettings::current()};
    Feedback feedback;
    std::optional<WorkingSet> set;
    Times times{};
    times.preparing = millisecondsOf([&] {
        set = WorkingSet::select(database, {}, {}, WorkingSet::Purpose::Billing, feedback).orThrow();
        batch.accounts = std::move(set->accounts);
        if (!kontrol2(batch.accounts, database, batch.settings, batch.options.lastDay(), feedback).empty())
            throw Failure(0, "The sample does not pass the checks.");
        prepocen(batch.accounts, feedback);
    });
    times.running = millisecondsOf([&] {
        writeMonthlyBatch(batch, lock, feedback).orThrow();
        set->close(feedback).orThrow();
    });
    return times;
}

template <typename Table>
void reopen(const Database& database, Field<Table, QDate> date, Field<Table, QString> mark)
{
    database.rows<Table>().between(date, QDate(2025, 3, 1), QDate(2025, 3, 31)).set(mark, "");
}

/// The median run in one practice, which takes far longer to make than to bill.
Times measure(const SampleSize& size)
{
    const FakeClock clock;
    const Station station;
    uconfig.cZibIcz.set("12345678");
    uconfig.cZibIcp.set("12345001");
    fillSample(station.db(), size);

    std::vector<Times> runs;
    for (int run = 0; run < kRuns; ++run) {
        runs.push_back(billOnce(station.db()));
        reopen(station.db(), UCTY::hdat, UCTY::hukl);
        reopen(station.db(), UCTYVYK::vdat, UCTYVYK::vukl);
        reopen(station.db(), UCTYLEKY::ldat, UCTYLEKY::lukl);
    }
    std::ranges::sort(runs, {}, &Times::running);
    return runs[kRuns / 2];
}

} // namespace

ZEPIR_FIGURES(monthlyBatch)
{
    for (auto _ : state) {
        static const Times plain = measure({.patients = 1'000, .openAccounts = kAccounts, .drugs = 100});
        static const Times withHistory = measure(SampleSize::large());
        static const Times tenfold = measure({.patients = 1'000, .openAccounts = 10 * kAccounts, .drugs = 100});
        state.counters["batch.prepare_ms"] = plain.preparing;
        state.counters["batch.run_ms"] = plain.running;
        state.counters["batch.history_growth"] = withHistory.running / plain.running;
        state.counters["batch.size_growth"] = tenfold.running / plain.running;
    }
}

} // namespace zepir
