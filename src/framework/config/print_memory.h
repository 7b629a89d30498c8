#pragma once

#include "platform/core/value.h"

#include <optional>

namespace zepir {

// What the print dialog remembers for this system account: for each template, or for all while `lZibDlgTiskShare` is
// on. A property's first letter gives its type: C text, N whole number, D date, L logical. Without an open data source
// nothing is remembered.

/// False, and said, when a new row can get no id.
bool ulozdlgtisk(const QString& report, const QString& property, const Value& value);
std::optional<Value> dejdlgtisk(const QString& report, const QString& property);

} // namespace zepir
