#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace zepir {

/// What a field, a setting or an expression holds.
using Value = std::variant<QString, int, Decimal, bool, QDate, DateTime, QByteArray>;

/// In the order of the alternatives of `Value`.
enum class ValueType { Text, Integer, Number, Logical, Date, DateTime, Bytes };

inline ValueType typeOf(const Value& value)
{
    return ValueType(value.index());
}

inline bool isNumeric(ValueType type)
{
    return type == ValueType::Integer || type == ValueType::Number;
}

inline constexpr int kErrorTypeMismatch = 107;

Value emptyValue(ValueType type);
/// Blank text, zero, false, the empty date.
bool isEmpty(const Value& value);

/// The value as another type of its kind (integer and number, date and date-time); any other throws a `Failure`.
Value converted(const Value& value, ValueType type);

/// `converted`, by C++ type: `as<Decimal>(value)`.
template <typename T>
T as(const Value& value)
{
    if (const T* same = std::get_if<T>(&value))
        return *same;
    return std::get<T>(converted(value, typeOf(Value(std::in_place_type<T>))));
}

/// Negative, zero or positive. Texts go in Czech order; values of different kinds throw a `Failure`.
int compare(const Value& a, const Value& b);

/// As the user reads it: decimal comma, day-month-year, "Ano" and "Ne". `places` is for numbers.
QString toDisplay(const Value& value, int places = -1);

} // namespace zepir
