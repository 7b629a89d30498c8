#include "practice/vaccination/rules.h"
#include "support/figures.h"
#include "support/large_practice.h"
#include "tables/ockovani.h"

#include <gtest/gtest.h>

namespace zepir {
namespace {

ZEPIR_FIGURES(vaccination)
{
    const Database db = largeStation().db();
    ASSERT_GE(db.rows<OCKOVANI>().count(), benchSize(100'000));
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
