#pragma once

#include "framework/context/rights.h"
#include "platform/table/definition.h"

namespace zepir {

/// Whether the table's rows name a patient by his birth number.
bool keysPatient(const TableDef& table);

/// The practice's declaration of a table, or null for a table that is none of the practice's.
const TableDef* practiceDeclaration(const QString& name);

/// The area whose rights hold for the table's rows, as the practice's declaration of the table gives it; a table of the
/// practice that keys a patient and names no area is the surgery's. Null for code lists, settings, logs and working
/// tables, and for a table whose rows each belong where their record does.
const Right* areaOf(const TableDef& table);

} // namespace zepir
