#pragma once

#include "platform/table/database.h"

namespace zepir {

/// PRACKAL, SLOFRA, SLONAZ, ZNACKYW and SABLOV.
QList<TableDef> commonTables();

/// Runs `work` in one transaction on the open data source's common database, which nobody else may have open.
Status withCommonDatabaseAlone(const std::function<void(Database&)>& work);

/// Adds the texts and translations of `program` that `shared` lacks; those that it has stay.
void slouceni_slovniku(Cursor& shared, const Rows& program);

} // namespace zepir
