#pragma once

#include "platform/table/definition.h"

#include <memory>

namespace zepir {

class Connection;

/// Stores a table anew under another declaration, all or nothing. Rows keep their numbers, their deletion marks and
/// the values of the fields whose names remain.
void rebuildTable(const std::shared_ptr<Connection>& connection, const TableDef& before, const TableDef& after);

} // namespace zepir
