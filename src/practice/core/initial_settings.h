#pragma once

#include <QString>

namespace zepir {

class config;

/// Gives a practice's settings the values of a new practice of that type and year; the caller saves them. Its number
/// series, its folders and the framework's settings stay. Without a type the practice keeps its own, or takes the
/// edition's; without a year it takes that of the working date.
void initPracticeSettings(config& settings, const QString& type, const QString& year);

} // namespace zepir
