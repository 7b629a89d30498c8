#pragma once

#include "platform/table/database.h"

namespace zepir {

/// Runs `work` on a table of the data source's common folder that remembers the users' layouts; it is made when
/// missing. A layout is a convenience, so without a data source nothing happens and a failure only goes to the log.
void withLayoutTable(const TableDef& table, const std::function<void(const Database&)>& work);
/// The same, for what must not fail unnoticed: without a data source, or when the work throws, it fails.
Status useLayoutTable(const TableDef& table, const std::function<void(const Database&)>& work);

} // namespace zepir
