#pragma once

#include <QDate>
#include <QString>

// Birth numbers in their stored form, "85-03-12/1231"; the older ones have three digits after the slash.

namespace zepir {

/// The formal check: length, month code, day, and divisibility by eleven.
bool lrod(const QString& birthNumber);

/// The date that the number spells; empty when that is no date.
QDate birthDateOf(const QString& birthNumber);

} // namespace zepir
