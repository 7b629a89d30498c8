#pragma once

#include "platform/report/export.h"

#include <vector>

namespace zepir {

struct ExportFormat {
    int number; ///< its identity in the settings
    int bit;    ///< in the catalogue's mask
    const char* caption;
    const char* extension;
    DocumentFormat format;
};

inline constexpr int kAllExports = ~0;

/// The formats of a mask that the program can write, in the order of their numbers.
std::vector<ExportFormat> exportFormats(int mask);

} // namespace zepir
