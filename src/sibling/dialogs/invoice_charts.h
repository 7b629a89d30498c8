#pragma once

#include "framework/ui/dialogs/frmgraf.h"
#include "platform/table/database.h"

namespace zepir::sibling {

/// The issued invoices of a year as a line chart of their totals by day (`cargraf`) or a column chart by month
/// (`slougraf`).
ChartRequest cargraf(const Database& database, int year);
ChartRequest slougraf(const Database& database, int year);

} // namespace zepir::sibling
