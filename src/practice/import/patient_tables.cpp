#include "practice/import/patient_tables.h"

#include "practice/schema/areas.h"
#include "practice/schema/schema.h"

namespace zepir {
namespace {

/// Whether one table holds the other's lines or header: tables of one area where one's name extends the other's
/// (UCTY and UCTYVYK, POKLAD and POKLADR, REGPAC and REGPACR).
bool sameRecord(const TableDef& one, const TableDef& other)
{
    if (one.area.isEmpty() || one.area.compare(other.area, Qt::CaseInsensitive) || one.name == other.name)
        return false;
    return one.name.startsWith(other.name, Qt::CaseInsensitive) || other.name.startsWith(one.name, Qt::CaseInsensitive);
}

} // namespace

void emptyOtherPatientTables(const Database& db, const QSet<QString>& loaded, QSet<QString> replaced)
{
    const QList<TableDef> tables = practiceTables();
    QList<const TableDef*> patients;
    for (const TableDef& table : tables) {
        if (keysPatient(table))
            patients << &table;
    }
    for (const TableDef& table : tables) {
        const bool ofPatients = std::ranges::any_of(
            patients, [&](const TableDef* patient) { return patient == &table || sameRecord(table, *patient); });
        if (ofPatients && !loaded.contains(table.name.toUpper())) {
            db.cursor(table.name).zap();
            replaced << table.name.toUpper();
        }
    }
    for (const TableDef& table : tables) {
        if (table.areaBy.isEmpty())
            continue;
        const QString field = table.areaBy;
        db.cursor(table.name)
            .rows()
            .where([&](const Record& row) { return replaced.contains(row.get<QString>(field).trimmed().toUpper()); })
            .remove();
    }
}

} // namespace zepir
