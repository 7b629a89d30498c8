#pragma once

#include "practice/billing/windows/portals.h"

// The two ways to hand files to an insurer. Each returns true when they have gone and the user wants the day recorded.

namespace zepir {

bool handOverOnMedium(const Consignment& consignment);
bool handOverThrough(Portal portal, const Consignment& consignment);

} // namespace zepir
