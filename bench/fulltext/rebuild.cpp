#include "framework/selection/fulltext.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <gtest/gtest.h>

// The rebuild of the word index of the large practice, while another station saves its cards.

namespace zepir {
namespace {

ZEPIR_FIGURES(rebuild)
{
    static const Station station;
    static const bool filled = [] {
        fillSample(station.db(), SampleSize::large());
        return true;
    }();
    (void)filled;
    for (auto _ : state) {
        OtherStation other(station.db().path(), "KARTA");
        cusfulltext builder(station.db());
        state.counters["fulltext.rebuild_ms"] = millisecondsOf([&] { EXPECT_TRUE(builder.indexuj_databazi()); });
        state.counters["fulltext.block_ms"] = other.longestWaitMs();
        state.counters["fulltext.words"] = double(builder.words());
        state.counters["fulltext.occurrences"] = double(builder.occurrences());
    }
}

} // namespace
} // namespace zepir
