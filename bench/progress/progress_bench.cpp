#include "framework/ui/dialogs/frmteplo.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <gtest/gtest.h>

// What the bars of a progress window add to each row of a long run, which draws them for every row.

namespace zepir {
namespace {

const int kRows = benchSize(100'000);

ZEPIR_FIGURES(progress)
{
    const Station station;
    for (auto _ : state) {
        frmteplo window("frmteplo", "Probíhá výpočet...", 2);
        Decimal sum;
        const auto runOver = [&](bool drawn) {
            return millisecondsOf([&] {
                window.run([&] {
                    for (int row = 1; row <= kRows; ++row) {
                        sum += Decimal(row) / 7;
                        if (drawn) {
                            window.kresliteplo("Počítám účty", row, kRows);
                            window.kresliteplo2("Načítám účty", row, kRows);
                        }
                    }
                });
            });
        };
        const double bare = runOver(false);
        const double withBars = runOver(true);
        benchmark::DoNotOptimize(sum);
        state.counters["progress.run_ms"] = withBars;
        state.counters["progress.bars_ns_per_row"] = std::max(0.0, withBars - bare) * 1e6 / kRows;
    }
}

} // namespace
} // namespace zepir
