#pragma once

#include "platform/table/database.h"
#include "tables/ukoly.h"

namespace zepir {

/// A user's open tasks whose reminder is due on that day.
RowsOf<UKOLY> dueTasks(const Database& database, const QString& user, QDate day);

} // namespace zepir
