#pragma once

#include "framework/context/rights.h"

namespace zepir {

/// Whether the user has that level in the area. If not, it tells him so under the area's title.
[[nodiscard]] bool demandRight(const Right& area, Access level, const QString& title);

/// Tells a doctor without his own workplace number, at his first line of the program's run, that the batch will not
/// bill it and who may let him set it.
void warnOfMissingWorkplace();

} // namespace zepir
