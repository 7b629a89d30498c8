#include "framework/context/registry.h"
#include "practice/billing/windows/module.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/davky.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"

#include <algorithm>

namespace zepir {
namespace {

constexpr int kAccounts = 5'000;
constexpr int kRuns = 3;

struct Times {
    double preparing; ///< selecting and checking, which come before the last question
    double running;   ///< writing and closing, which follow it
};

/// Skips the cosmetic pauses, but lets time pass, so that the progress windows draw as often as they do for a user.
class UnpausedClock : public FakeClock {
    std::chrono::milliseconds readTicks() const override
    {
        return duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

/// The run from the menu with its defaults, the capitation among them.
Times billOnce(Driver& ui)
{
    ui.start([] { menuActions().run("davka1"); });
    ui.answer("Vytvoření souboru dávek");
    ui.answer("Obsah souboru dávek");
    Times times{};
    times.preparing = millisecondsOf([&] { ui.answer("Dávka ambulantních účtů"); });
    ui.answer("Rekapitulace ambulantních účtů");
    ui.answer("Rekapitulace registrovaných pojištěnců");
    times.running = millisecondsOf([&] { ui.answer("Vytvoření faktur"); });
    ui.answer("byly úspěšně vytvořeny");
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
    const UnpausedClock clock;
    const Station station;
    uconfig.cZibIcz.set("12345678");
    uconfig.cZibIcp.set("12345001");
    fillSample(station.db(), size);
    registerBilling();

    Driver ui;
    std::vector<Times> runs;
    for (int run = 0; run < kRuns; ++run) {
        runs.push_back(billOnce(ui));
        station.db().rows<DAVKY>().set(DAVKY::odeslana, Clock::today());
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
