#pragma once

#include "platform/core/decimal.h"
#include "platform/core/value.h"

#include <QString>

namespace zepir {

/// What the two-rate rules of the annual tax of natural persons last applied: the limit and both rates.
struct TwoRateLimit {
    Decimal lnRes1;
    Decimal lnRes2;
    Decimal lnRes3;
};

/// Czech income tax in whole crowns, by the rules of a year given as four digits; "9999" takes the latest rules.
/// With `rateWanted` the applicable rate comes instead: a number, or "15 + 23" under the two-rate rules, which also
/// leave their limit and rates in `limit`.
Value danfyzo(Decimal base, const QString& year = "9999", bool rateWanted = false, TwoRateLimit* limit = nullptr);
Decimal danmes(Decimal base, const QString& year = "9999");
Value danprav(Decimal base, const QString& year = "9999", bool rateWanted = false);

} // namespace zepir
