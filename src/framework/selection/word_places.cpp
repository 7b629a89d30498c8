#include "framework/selection/word_places.h"

#include <algorithm>

namespace zepir {

void WordPlaces::grow()
{
    places_.assign(std::max<size_t>(64, 2 * places_.size()), -1);
    const size_t mask = places_.size() - 1;
    for (size_t place = 0; place < entries_.size(); ++place) {
        size_t at = entries_[place].hash & mask;
        while (places_[at] >= 0)
            at = (at + 1) & mask;
        places_[at] = int(place);
    }
}

void WordPlaces::clear()
{
    places_.clear();
    entries_.clear();
}

} // namespace zepir
