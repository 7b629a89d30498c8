#pragma once

#include "framework/context/rights.h"

namespace zepir {

enum class PrintArea {
    Kartot, ///< the card index
    Ordin,  ///< the whole practice
    Platby, ///< the payments
};

/// The level that printing patients' data needs, which is higher while personal data are protected.
Access personalDataLevel();

/// Whether the user may print and export patients' data of the area, which personal-data protection makes harder.
/// If not, it tells him so.
[[nodiscard]] bool mayPrint(PrintArea area);

} // namespace zepir
