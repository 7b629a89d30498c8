#pragma once

#include <QString>

namespace zepir::sibling {

/// "99 999 999 999.99" for a number of `width` characters with two decimals: an amount that shows its thousands apart.
QString groupedMask(int width);

} // namespace zepir::sibling
