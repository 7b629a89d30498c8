#pragma once

#include "platform/core/decimal.h"

#include <QString>

namespace zepir {

/// Rounds to `places` (negative: tens, hundreds, ...), halves away from zero. "DOWN" drops the digits beyond the
/// place and "UP" adds one unit of it when any dropped digit was not zero; both act on a negative value's magnitude.
Decimal zaokr(const Decimal& value, int places);
Decimal zaokr(const Decimal& value, int places, const QString& direction);

} // namespace zepir
