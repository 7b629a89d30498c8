#pragma once

#include "support/sample/sample.h"
#include "support/station/station.h"

namespace zepir {

/// A station with the large sample practice open, made at the first call and left to the end of the process. A bench
/// that uses it links the sample and the station.
inline Station& largeStation()
{
    static Station* const station = [] {
        auto* large = new Station;
        fillSample(large->db(), SampleSize::large());
        return large;
    }();
    return *station;
}

} // namespace zepir
