#pragma once

namespace zepir::sibling {

/// Gives the full forms of the lists that the session may route to the fast lookup a pick mode of their own: opened
/// with a transfer object they stand on the value being picked and hand the chosen row back as the lookup does, so
/// that a pick works alike with the lookup off. The pick forms of the partners and series hand the same back.
void registerListPicks();

} // namespace zepir::sibling
