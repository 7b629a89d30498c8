#pragma once

#include "platform/table/definition.h"

#include <QStringList>

#include <functional>

namespace zepir {

/// What the product tells of the personal data in its tables; the framework knows no patient. A list, a selection
/// and an agenda ask these of the table they show, so that no window has to remember it.
struct PersonalDataRules {
    /// The level that printing, exporting or copying rows of the table needs.
    std::function<int(const TableDef& table)> printLevel;
    /// The fields of the table that the logged-in user may not see: no list offers them as columns, and no selection
    /// as criteria or results.
    std::function<QStringList(const TableDef& table)> withheld;
};

/// The product sets them once at start; unset, every table is printed at the usual level and nothing is withheld.
PersonalDataRules& personalDataRules();

/// At least the usual print level.
int printLevelOf(const TableDef& table);
QStringList withheldFieldsOf(const TableDef& table);

} // namespace zepir
