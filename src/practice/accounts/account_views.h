#pragma once

#include "practice/accounts/accounts.h"
#include "practice/accounts/field_checks.h"

// How accounts look, in the overview and on the patient's card alike. What the points of another doctor's account
// are worth is not shown.

namespace zepir {

class GridColumn;
class zibgrd;

/// The boxes of the header that a user can edit, over the current row of `accounts`.
void addHeaderFields(Panel& panel, CursorOf<UCTY>& accounts, FieldChecks& checks);

/// Asked before the account as stored takes another insurer, when an original batch billed it: the claim stays at the
/// insurer that received it. False for a No, or when that cannot be told, which it says.
bool mayChangeInsurer(const Database& database, const RecordOf<UCTY>& stored, const QString& insurer,
                      const QString& title);
/// The current row's totals, side by side.
void addTotals(Panel& row, const CursorOf<UCTY>& accounts);

GridColumn& addStateColumn(zibgrd& grid);
void addTotalColumn(zibgrd& grid);
/// The columns of the lines of the current row of `accounts`.
void addProcedureColumns(zibgrd& grid, const CursorOf<UCTY>& accounts);
void addDrugColumns(zibgrd& grid, const CursorOf<UCTY>& accounts);

} // namespace zepir
