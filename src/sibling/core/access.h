#pragma once

#include "framework/context/rights.h"

#include <QString>

namespace zepir::sibling {

/// Whether the user has the level in the area, asked where an action runs, whatever row of which menu led there; if
/// not, he is told so under `title`.
[[nodiscard]] bool demandLevel(const Right& area, Access level, const QString& title);
/// The same for a system right, such as `lZibNastaveni`.
[[nodiscard]] bool demandRight(const Setting<bool>& right, const QString& title);

} // namespace zepir::sibling
