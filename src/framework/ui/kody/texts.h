#pragma once

#include "platform/core/value.h"

#include <QString>

#include <span>

namespace zepir {

/// The form in which the full-text index keeps words: trimmed, in capitals, without accents or line breaks.
QString normalizuj(const QString& text);
/// The same in place, over the characters of `text`: the normalised text is the part of them returned.
QStringView normalizuj(std::span<QChar> text);

/// The trimmed text with blanks after each character.
QString retezec(const QString& text, int blanks = 1);

/// The two sides of a line "name = value". The value is a text, also in double quotes, .T., .F. or a number.
QString parseleft(const QString& line);
Value parseright(const QString& line);

/// An amount as it is shown: "- 3 600,50". The first "." or "," is the decimal mark.
Decimal conv_c2n(const QString& amount);

/// Reduces a report's printer settings, lines of KEY=value, to one copy, the orientation and the paper.
QString dejprinterparm(const QString& settings);
/// The value of one of those settings, or an empty text.
QString dej_expr_property(const QString& settings, const QString& name);

/// The variable symbol in the text of a payment, or an empty text.
QString parse_vs(const QString& text);
/// The digits of a bank account, prefix-number/bank, without the leading zeros of the first two; as wide as it was.
QString orez_ucet(const QString& account);
/// The last digits, four at most, of a masked card number; 9999 when they are missing or zero, 0 for an empty text.
int dej_sufix_karty(const QString& card);

} // namespace zepir
