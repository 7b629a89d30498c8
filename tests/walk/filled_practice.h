#pragma once

#include "walk/walk.h"

namespace zepir {

/// Leaves a row in every agenda: the sample's patients and accounts, their batches and invoices, and the small lists.
void fillEveryAgenda(Walk& walk);

/// Every stored row of the practice's tables, as "TABLE|value|...", but the journal's, which notes what was looked at
/// and printed.
QStringList storedRows();

} // namespace zepir
