#pragma once

namespace zepir {

/// Starts reading the system's font configuration on a thread of its own, to be called before the application object
/// is made: the two take about as long.
void startReadingFonts();

/// Waits for that reading, before the first window, which would otherwise read the configuration again itself.
/// Without a reading started, it returns at once.
void waitForFonts();

/// Starts the reading when it is made: a program makes one first among its static objects, so that the reading has
/// their time as well as the toolkit's.
struct FontReading {
    FontReading() { startReadingFonts(); }
};

} // namespace zepir
