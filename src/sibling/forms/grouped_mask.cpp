#include "sibling/forms/grouped_mask.h"

namespace zepir::sibling {

QString groupedMask(int width)
{
    QString digits;
    for (int place = 0; place < width - 3; ++place)
        digits.prepend(place > 0 && place % 3 == 0 ? "9 " : "9");
    return digits + ".99";
}

} // namespace zepir::sibling
