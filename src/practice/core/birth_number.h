#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Birth numbers in their stored form, "85-03-12/1231"; the older ones have three digits after the slash.

namespace zepir {

/// The formal check: length, month code, day, and divisibility by eleven.
bool lrod(const QString& birthNumber);

/// The date that the number spells; empty when that is no date.
QDate birthDateOf(const QString& birthNumber);

/// A number of the form that foreigners without a Czech birth number get: the birth date with the month raised by 20,
/// and by 50 more for a woman, and the first serial with which it passes the formal check and `taken` does not hold
/// it. Nothing for a date that no such number can spell, or when every serial is taken.
std::optional<QString> foreignersNumber(QDate born, bool woman, const std::function<bool(const QString&)>& taken);

} // namespace zepir
