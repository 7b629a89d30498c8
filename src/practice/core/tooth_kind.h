#pragma once

#include <QString>

namespace zepir {

/// What is wrong with a procedure's tooth for the kind of tooth that its code is for, a permanent or a primary one;
/// empty when the code is for either kind or no tooth is named. Every line with a tooth is saved and checked through
/// this, on the label, the chart's entry, the account and in the batch's check.
QString toothKindFault(const QString& kod, const QString& lokalita);

/// Whether the localisation names a primary tooth, of quadrants 5 to 8.
bool isPrimaryTooth(const QString& lokalita);

} // namespace zepir
