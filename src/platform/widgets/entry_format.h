#pragma once

#include "platform/core/mask.h"
#include "platform/core/value.h"

#include <QString>

#include <optional>

namespace zepir {

/// How a value of one type is shown in a box, what may be typed there, and how the typed text is read back.
class EntryFormat {
public:
    explicit EntryFormat(ValueType type) : type_(type) {}

    bool isText() const { return type_ == ValueType::Text; }
    bool isNumber() const { return isNumeric(type_); }
    /// The longest text in characters; 0 when there is no limit.
    int width() const;

    /// The text at rest.
    QString shown(const Value& value, bool groupThousands) const;
    /// The text while the user is in the box: a number loses its grouping and its unit.
    QString edited(const Value& value) const;
    /// What a half-typed text becomes (separators put in, capitals); nothing when the last key does not belong there.
    std::optional<QString> typed(const QString& text) const;
    /// By how many characters the text, otherwise good, is longer than the box stores; 0 when it is not.
    int overflow(const QString& text) const;
    /// Why a number box refuses the text: no number, or more places than it holds. Empty when it does not.
    QString numberFault(const QString& text) const;
    /// Why a number of more places than the box holds cannot be stored, saying how many it has and how many the box
    /// takes; empty when it fits. Zeros that change nothing do not count. A box without a mask holds the places of the
    /// value that it `held`, and two at least.
    QString excessFault(const QString& text, const Decimal& held = {}) const;
    /// Nothing when the text is no value of the type.
    std::optional<Value> read(const QString& text) const;

    Mask mask;
    int maxLength = 0;
    bool upperCase = false;
    bool vatRate = false;
    /// A number of more places than the box holds is taken as it is typed or pasted, for the box to refuse it whole
    /// when it is left, rather than losing the keys that do not fit.
    bool keepsWhole = false;

private:
    Mask numberMask(const Decimal& number = {}) const;
    std::optional<QString> typedText(const QString& text) const;
    std::optional<QString> fittedText(const QString& text) const;
    std::optional<QString> typedNumber(const QString& text) const;
    /// The places before and after the comma that a number may have.
    std::pair<int, int> numberPlaces(const Decimal& held = {}) const;
    QString readText(const QString& text) const;

    ValueType type_;
};

} // namespace zepir
