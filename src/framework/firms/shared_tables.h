#pragma once

#include "platform/table/definition.h"

namespace zepir {

/// Makes the free tables of the data source's common folder that are missing, and widens the older ones that nobody
/// has open; the others wait for a later start. Throws `Failure` when a table cannot be made.
void upgrade_freetables();

/// Gives a free table the fields and widths that it lacks, for which it needs the file alone. Nothing is ever dropped
/// or narrowed, and a table that lacks nothing is not touched.
Status widenTable(const QString& path, const TableDef& wanted);

} // namespace zepir
