#pragma once

#include "framework/context/rights.h"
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
    /// Whether a print that shows this field of a table with a print level tells whose the row is; unset, every field
    /// does. A count by insurer shows no patient.
    std::function<bool(const TableDef& table, const QString& field)> identifies;
    /// The level that taking patients' data out needs where no table tells: a copy of files that hold them, a send to
    /// a portal.
    std::function<int()> personalLevel;
    /// The user's level for a print or export that no area owns.
    std::function<int()> unownedLevel;
    /// The area that owns the table's rows, whose level printing them asks whatever window is in front; null for a
    /// table of no area, which the caller's area then holds.
    std::function<const Right*(const TableDef& table)> owner;
};

/// The product sets them once at start; unset, every table is printed at the usual level and nothing is withheld.
PersonalDataRules& personalDataRules();

/// Whether the product counts the table's rows as personal data.
bool holdsPersonalData(const TableDef& table);
/// The area that owns the table's rows, or null.
const Right* ownerOf(const TableDef& table);
/// At least the usual print level.
int printLevelOf(const TableDef& table);
QStringList withheldFieldsOf(const TableDef& table);
/// Whether the field tells whose a row of the table is, when it is printed.
bool identifiesWhose(const TableDef& table, const QString& field);
/// The level that files of patients' data need: at least the usual print level.
int personalDataFilesLevel();
/// The user's level where no area owns what he prints.
int unownedPrintLevel();

/// Whether a user at `userLevel` may take out what needs `needed`: print it, export it, copy it to a folder or send it.
/// If not, he is told why under `title`.
[[nodiscard]] bool mayTakeOut(int userLevel, int needed, const QString& title);
/// The same for files that hold patients' data, such as a batch copied to a medium or sent to a portal.
[[nodiscard]] bool mayTakeOutPersonalFiles(int userLevel, const QString& title);

} // namespace zepir
