#pragma once

#include "platform/table/cursor.h"

namespace zepir {

/// The rows that the program ships for a table, from data/<folder>/<table in small letters>.csv; none without that
/// file. Its first line names the fields, and rows get the ids 1, 2, ... unless `id` is one of them.
Cursor shippedRows(const QString& folder, const TableDef& table);

} // namespace zepir
