#pragma once

#include "platform/core/decimal.h"

#include <QString>

#include <optional>

namespace zepir {

/// An input mask: one character for each position of the text.
///
/// `9` takes a digit; `#` a digit, a blank or a sign; `A` a letter; `N` a letter or a digit; `X` anything; `!`
/// anything, in capitals. Every other character stands for itself and is part of the value ("99-99-99/9999").
///
/// In the mask of a number the point marks the decimals, blanks group the thousands, and whatever follows the last
/// digit is a unit ("9 999 999.99 Kč").
class Mask {
public:
    Mask() = default;
    explicit Mask(QString pattern);

    /// The plain mask of a numeric column whose `width` counts the point and the decimals too.
    static Mask ofNumber(int width, int decimals);
    /// As many nines as `digits`, then the decimals: a value sought in a column of that width is never too wide.
    static Mask ofDigits(int digits, int decimals);

    const QString& pattern() const { return pattern_; }
    bool isEmpty() const { return pattern_.isEmpty(); }
    int length() const { return static_cast<int>(pattern_.size()); }

    /// The typed text with the mask's own characters put in, up to the last typed one; nothing when it does not fit.
    std::optional<QString> fit(const QString& typed) const;

    /// Positions before the point; a minus takes one of them.
    int integerDigits() const;
    int decimals() const;
    bool groupsThousands() const;
    Mask withoutGroups() const;

    /// The number with a decimal comma and without padding. One that is too wide is shown whole, never cut.
    QString format(const Decimal& number) const;

private:
    QString numberPart() const;

    QString pattern_;
};

} // namespace zepir
