#pragma once

#include "framework/context/rights.h"

namespace zepir {

/// Whether the logged-in user still stands as the practice's list of users has him now. His rights are read again,
/// since another station may have lowered them; a user removed meanwhile is told, and the program ends as it does at
/// the lock screen.
bool userStillStands();
/// The same question without telling him: what the writes of the practice's rows ask.
Standing readStanding();

/// While on, every window and menu action asks it first.
void askStandingBeforeWindows(bool on);

} // namespace zepir
