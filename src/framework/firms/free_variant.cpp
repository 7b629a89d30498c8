#include "framework/firms/free_variant.h"

#include "framework/firms/firm_list.h"

#include <algorithm>

namespace zepir {

int freeVariant(const std::vector<Firm>& registered, const Firm& practice)
{
    bool taken = false;
    int highest = 0;
    for (const Firm& other : registered) {
        if (other.id == practice.id || !isSamePractice(other, practice) || other.zpracrok != practice.zpracrok)
            continue;
        highest = std::max(highest, other.varianta);
        taken = taken || other.varianta == practice.varianta;
    }
    return taken ? highest + 1 : practice.varianta;
}

} // namespace zepir
