#include "practice/vaccination/rules.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/ockovani.h"

#include <gtest/gtest.h>

namespace zepir {
namespace {

/// Made once, and left to the end of the process.
const Station& largePractice()
{
    static const Station* const station = [] {
        auto* large = new Station;
        fillSample(large->db(), SampleSize::large());
        return large;
    }();
    return *station;
}

ZEPIR_FIGURES(vaccination)
{
    const Database db = largePractice().db();
    ASSERT_GE(db.rows<OCKOVANI>().count(), 100'000);
    for (auto _ : state) {
        // A month's invitations, up to the moment the print dialog would open.
        state.counters["vaccination.invitations_ms"] = millisecondsOf([&] {
            Cursor lines = invitations(db, 2025, 4);
            lines.setOrder("rod_cis");
            benchmark::DoNotOptimize(lines.first());
        });
        // The vaccinations past their term.
        state.counters["vaccination.missed_ms"] = millisecondsOf([&] {
            Cursor lines = missedVaccinations(db, {.nTypObd = 2}, QDate(2025, 4, 5));
            lines.setOrder("rod_cis");
            benchmark::DoNotOptimize(lines.first());
        });
    }
}

} // namespace
} // namespace zepir
