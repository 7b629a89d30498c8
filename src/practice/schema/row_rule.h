#pragma once

#include "framework/context/rights.h"
#include "platform/table/record.h"

namespace zepir {

/// Supplies `vl_zurnal`, the rule that stamps who created a row and who changed it last. It must be there before a
/// practice's table is written; `gen_db` sees to that for a new database.
void registerPracticeRowRule();

/// The area whose level a write of the row needs, as the rule asks it; null for a row that no area owns.
const Right* writeAreaOf(const Record& row);

} // namespace zepir
