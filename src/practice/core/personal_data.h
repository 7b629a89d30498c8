#pragma once

#include "platform/table/definition.h"

#include <QStringList>

namespace zepir {

/// Whether rows of the table name or identify patients: it holds a patient's birth number, or it is one of the few
/// lists that name them without one.
bool holdsPatientsData(const TableDef& table);

/// The fields of the patient's old card that tell of his health, which only the practice's staff may see.
QStringList healthFieldsOf(const TableDef& table);

/// Tells the framework's lists, agendas and selections which of the practice's tables hold personal data.
void registerPersonalDataRules();

} // namespace zepir
