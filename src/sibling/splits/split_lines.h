#pragma once

#include "sibling/splits/split_model.h"

#include <vector>

namespace zepir::sibling {

/// What a caller makes of an accepted split: the source line keeps its amount less the rows' amounts, and each row
/// whose amount is not 0 becomes a line of its own, in row order. A row with codes and no amount gives none.
struct SplitOutcome {
    Decimal remainder;
    std::vector<SplitLine> lines;
};
SplitOutcome splitOutcome(const SplitModel& split);

/// The amount of a row or of the source line: the CZK amount in the splits of one amount, else the amount in the
/// document's currency.
Amount rowAmount(const SplitLayout& layout);

} // namespace zepir::sibling
