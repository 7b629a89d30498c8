#pragma once

namespace zepir {

/// Starts reading the system's font configuration on a thread of its own, to be called before the application object
/// is made: the two take about as long.
void startReadingFonts();

/// Waits for that reading, before the first window, which would otherwise read the configuration again itself.
/// Without a reading started, it returns at once.
void waitForFonts();

} // namespace zepir
