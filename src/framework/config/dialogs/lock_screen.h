#pragma once

namespace zepir {

/// Covers the main window, and returns when the logged-in user has given the password. The only other way out ends
/// the program.
void lockApplication();

} // namespace zepir
