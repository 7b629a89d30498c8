#pragma once

#include "framework/context/rights.h"

namespace zepir {

/// Whether the user has that level in the area. If not, it tells him so under the area's title.
[[nodiscard]] bool demandRight(const Right& area, Access level, const QString& title);

} // namespace zepir
