#pragma once

namespace zepir {

/// Supplies `vl_zurnal`, the rule that stamps who created a row and who changed it last. It must be there before a
/// practice's table is written; `gen_db` sees to that for a new database.
void registerPracticeRowRule();

} // namespace zepir
