#pragma once

#include "platform/core/value.h"

/// What the operators do with values. Each throws `Failure` for a type that it does not work on.
namespace zepir::operations {

// Error numbers, as the error dialog and the journal show them.
inline constexpr int kSyntaxError = 10;
inline constexpr int kBadArgument = 11;
inline constexpr int kUnknownName = 12;

/// The longest text that an operator or function makes: a template must not be able to ask for all the memory there
/// is.
inline constexpr int kLongestText = 65535;

/// A text without its trailing blanks, which no comparison counts.
QStringView significantText(const Value& value);

bool equal(const Value& left, const Value& right);

/// Adds numbers, joins texts (to at most `kLongestText` characters), and adds days to a date or seconds to a
/// date-time.
Value add(const Value& left, const Value& right);
/// Also gives the days between two dates, or the seconds between two date-times.
Value subtract(const Value& left, const Value& right);
Value multiply(const Value& left, const Value& right);
Value divide(const Value& left, const Value& right);

} // namespace zepir::operations
