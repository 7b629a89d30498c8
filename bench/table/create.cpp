#include "practice/schema/schema.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"

namespace zepir {

ZEPIR_FIGURES(creatingAPractice)
{
    for (auto _ : state) {
        const TempFolder folder;
        state.counters["table.create_ms"] = millisecondsOf([&] { gen_db(folder / "zepir.dbc").orThrow(); });
    }
}

} // namespace zepir
