#pragma once

#include "framework/db/product_schema.h"

// The rows with which a new practice starts. A data source keeps each version's as free tables in `defaultsFolder`.

namespace zepir {

/// Gives the folder those default tables that it lacks.
bool zaloz_vychozi(const QString& folder);

/// Appends all default rows from `folder` to a new practice.
Status prihrej_vychozi(const QString& folder, const Database& practice);

/// Sets the id counter of every table with default rows to its highest id.
Status napln_vych_id(const PracticeFiles& practice);

/// The file of a table's default rows in the open data source.
Result<QString> dej_vych_tab(const QString& table);

/// Replaces all rows of a table by the running version's default ones, and sets its id counter. A failure is shown,
/// and leaves the table as it was.
bool napln_tab(const PracticeFiles& practice, const QString& table);

} // namespace zepir
