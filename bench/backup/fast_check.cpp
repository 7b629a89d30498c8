#include "framework/context/aplikace.h"
#include "framework/db/validation.h"
#include "practice/core/app.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/sample/sample.h"

#include <gtest/gtest.h>

namespace zepir {

/// Opening the large practice and its fast validation, as at every start.
ZEPIR_FIGURES(fastCheck)
{
    oApp.oMojeAplikace = std::make_shared<app>();
    static const TempFolder folder;
    static const QString path = createSample(folder / "zepir.dbc", SampleSize::large()).path();
    for (auto _ : state) {
        state.counters["backup.fast_check_ms"] =
            millisecondsOf([] { EXPECT_TRUE(validatedb(*Database::open(path), Validation::FAST)); });
    }
}

} // namespace zepir
