#pragma once

#include "platform/table/record.h"

namespace zepir::sibling {

/// A text field of a record, trimmed; empty where the table has no such text field.
QString textOf(const Record& record, AnyField field);
QString firstOf(const QString& value, const QString& fallback);
/// An empty candidate journal line with the fields of every mode's work cursor.
Record candidate();

} // namespace zepir::sibling
