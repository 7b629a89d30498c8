#pragma once

class QFont;

namespace zepir {

/// Starts reading the system's font configuration on a thread of its own, to be called before the application object
/// is made: the two take about as long.
void startReadingFonts();

/// Starts loading the toolkit's list of fonts and the faces of `font` on a thread of its own, once the application
/// object is made and while the program registers its parts: the first window would otherwise wait for both. The
/// caller waits for it while the application object lives.
void startLoadingFont(const QFont& font);

/// Waits for that reading and loading, before the first window, which would otherwise read the configuration again
/// itself. Without either started, it returns at once.
void waitForFonts();

/// Starts the reading when it is made: a program makes one first among its static objects, so that the reading has
/// their time as well as the toolkit's.
struct FontReading {
    FontReading() { startReadingFonts(); }
};

} // namespace zepir
