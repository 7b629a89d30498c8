#pragma once

namespace zepir {

/// Whether the logged-in user still stands as the practice's list of users has him now. His rights are read again,
/// since another station may have lowered them; a user removed meanwhile is told, and the program ends as it does at
/// the lock screen.
bool userStillStands();

/// While on, every window and menu action asks it first.
void askStandingBeforeWindows(bool on);

} // namespace zepir
