#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zepir {
class Record;
struct prenosy;
} // namespace zepir

namespace zepir::sibling {

class pedal;
class PickValues;

/// What the fast lookup hands back of the chosen row of one list: properties of the transfer object and the fields of
/// the row that they take, copied as they stand.
struct ListHandBack {
    QStringList names; ///< in capitals
    QString table;     ///< the table whose current row is read
    std::vector<std::pair<const char*, const char*>> fields;
    /// A rule of its own after the fields; null for none.
    void (*special)(pedal& lookup) = nullptr;
    /// False where the list decides `lRet` itself.
    bool setsRet = true;
};

/// One row per list that hands something back.
const std::vector<ListHandBack>& listHandBacks();
/// The row of the list, compared in capitals and whole; null when it has none.
const ListHandBack* listHandBack(const QString& list);

/// Makes the transfer object carry every property that the list hands back, each empty (its type letter's neutral
/// value), and the lookup's block, off: what a caller declares before it picks from the list.
void declareHandBacks(prenosy& transfer, const QString& list);

/// Writes the fields of the row into the properties of the list's row that the transfer object carries.
void writeHandBack(const ListHandBack& handBack, const Record& row, PickValues& values);

/// Hands the chosen row back into the properties that the transfer object carries; it adds none and clears none.
void ok_form(pedal& lookup, const QString& list);

} // namespace zepir::sibling
