#include "sibling/splits/split_lines.h"

namespace zepir::sibling {

Amount rowAmount(const SplitLayout& layout)
{
    return layout.arrays ? Amount::Castka : Amount::Kcs;
}

SplitOutcome splitOutcome(const SplitModel& split)
{
    const Amount amount = rowAmount(split.layout());
    SplitOutcome outcome{split.source.amount(amount), {}};
    for (int k = 1; k <= split.rowCount(); ++k) {
        const SplitLine& row = split.row(k);
        outcome.remainder -= row.amount(amount);
        if (!row.amount(amount).isZero())
            outcome.lines.push_back(row);
    }
    return outcome;
}

} // namespace zepir::sibling
