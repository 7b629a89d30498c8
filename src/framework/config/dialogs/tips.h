#pragma once

namespace zepir {

/// Erases the table of the tips of the day from the common folder.
void resetTips();

/// Replaces that table by the makers' latest.
void downloadTips();

} // namespace zepir
