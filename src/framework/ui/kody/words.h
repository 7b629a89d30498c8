#pragma once

#include "platform/core/decimal.h"

#include <QString>

#include <optional>

namespace zepir {

/// The Czech words of the whole part of the number's absolute value, "Dvatisícetři". A number above
/// 999 999 999 999 is told to the user and gives an empty text.
QString slovy(Decimal number);
/// The same in English, "Onehundredandfifteen".
QString saynumb(Decimal number);
/// The words, or nothing when the number is too large; for a caller that must not ask the user.
std::optional<QString> czechWords(Decimal number);
std::optional<QString> englishWords(Decimal number);

/// The words of one group of three digits or blanks, without a scale word; empty for "000".
QString stovky(const QString& group);
QString hundry(const QString& group);

/// The Czech name of a month, or one blank outside 1 to 12.
QString reknimes(int month);
/// The Czech name of a weekday, 1 being Sunday, or one blank outside 1 to 7.
QString rekniden(int day);

/// Lets templates call the four, `slovy(castkakc)`; they stay silent on a number too large.
void registerWordFunctions();

} // namespace zepir
