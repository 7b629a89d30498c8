#pragma once

#include "platform/table/definition.h"

namespace zepir {

/// Reads the declaration of one table, in the format of data/tables/README.md. A mistake is refused with its line.
Result<TableDef> parseTable(const QString& declaration);

} // namespace zepir
