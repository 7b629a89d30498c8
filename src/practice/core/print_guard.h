#pragma once

namespace zepir {

enum class PrintArea {
    Kartot, ///< the card index
    Ordin,  ///< the whole practice
};

/// Whether the user may print and export patients' data of the area, which personal-data protection makes harder.
/// If not, it tells him so.
[[nodiscard]] bool mayPrint(PrintArea area);

} // namespace zepir
