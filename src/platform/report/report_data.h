#pragma once

#include "platform/core/no_case.h"
#include "platform/expr/expr.h"

#include <functional>
#include <optional>
#include <vector>

namespace zepir {

class Cursor;

/// What a caller hands to a report. No cursor is moved or changed.
struct ReportData {
    /// The records, with the cursor's filter and order. Without one the report runs over the first table that its
    /// template declares, and without that it prints its detail band once.
    const Cursor* cursor = nullptr;
    Expr condition;
    /// Read in the template by their names.
    NoCaseMap<Value> values;
    /// Read by their aliases: at their current row, tied to the record by a `table` line, or whole in a `list`.
    std::vector<const Cursor*> cursors;
};

} // namespace zepir
