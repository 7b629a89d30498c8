#pragma once

namespace zepir {

/// Runs the event loop of the open practice until `konec` ends it.
void workInPractice();

/// Leaves the practice, after saving the list of its forms and closing them. False when one of them stays open.
bool konec();
/// The main window's close box.
void ukonciapp();

} // namespace zepir
