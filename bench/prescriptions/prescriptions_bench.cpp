#include "practice/prescriptions/recepty.h"
#include "practice/prescriptions/recvypis.h"
#include "support/figures.h"
#include "support/large_practice.h"

#include <gtest/gtest.h>

namespace zepir {
namespace {

ZEPIR_FIGURES(prescriptions)
{
    const Database db = largeStation().db();
    ASSERT_GE(db.rows<RECEPTY>().count(), 100'000);
    for (auto _ : state) {
        // The last year of the sample, summed per drug, up to the moment the print dialog would open.
        state.counters["prescriptions.listing_ms"] = millisecondsOf([&] {
            const DrugListing listing = drugListing(drugLines(db, QDate(2024, 3, 1), QDate(2025, 2, 28)), true,
                                                    QDate(2024, 3, 1), QDate(2025, 2, 28), 1, {});
            benchmark::DoNotOptimize(listing.totals.rows().count());
        });
        // The overview's sums over all its rows, as the toolbar's button gives them in the order that it opens with.
        PrescriptionSums sums;
        state.counters["prescriptions.sums_ms"] = millisecondsOf([&] {
            for (const Record& prescription : db.rows<RECEPTY>())
                sums.add(prescription);
        });
        EXPECT_GE(sums.count, 100'000);
    }
}

} // namespace
} // namespace zepir
