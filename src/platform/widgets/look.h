#pragma once

#include <QColor>

class QWidget;

namespace zepir {

/// The application's colours and distances, for the few widgets that paint themselves.
namespace look {

inline constexpr QColor kWindow{0xf6, 0xf8, 0xfa};
inline constexpr QColor kBand{0xea, 0xee, 0xf3};
inline constexpr QColor kLine{0xd5, 0xdb, 0xe3};
inline constexpr QColor kBorder{0xae, 0xb8, 0xc4};
inline constexpr QColor kText{0x1d, 0x25, 0x2f};
inline constexpr QColor kMutedText{0x5d, 0x68, 0x75};
inline constexpr QColor kAccent{0x1b, 0x6a, 0xb3};
inline constexpr QColor kAccentLight{0xe2, 0xee, 0xf9};
inline constexpr QColor kAlarm{0xc0, 0x26, 0x26};
inline constexpr QColor kNotice{0x2b, 0x36, 0x44};

/// Around a window's content, and between its controls.
inline constexpr int kMargin = 14;
inline constexpr int kSpacing = 6;
/// What a one-line control is higher than its text.
inline constexpr int kControlPadding = 10;

} // namespace look

/// Gives the application its style, palette, font, icon theme and the toolkit's Czech texts. Later calls do nothing.
void applyLook();

void setTextColour(QWidget* widget, const QColor& colour);
/// Dark or white, whichever can be read on the given background; the user may choose any focus colour.
QColor textColourOn(const QColor& background);
void setBackground(QWidget* widget, const QColor& colour);

} // namespace zepir
