#include "practice/schema/areas.h"

#include "platform/core/no_case.h"
#include "practice/schema/schema.h"

namespace zepir {

bool keysPatient(const TableDef& table)
{
    return std::ranges::any_of(table.fields, [](const FieldDef& field) {
        return QStringList{"rod_cis", "hrod", "vrod"}.contains(field.name, Qt::CaseInsensitive);
    });
}

const TableDef* practiceDeclaration(const QString& name)
{
    static const NoCaseMap<TableDef> declared = [] {
        NoCaseMap<TableDef> tables;
        for (TableDef& table : practiceTables())
            tables.emplace(table.name, std::move(table));
        return tables;
    }();
    const auto found = declared.find(name);
    return found == declared.end() ? nullptr : &found->second;
}

const Right* areaOf(const TableDef& table)
{
    // A cursor of a stored file has the file's definition, which keeps no area.
    const TableDef* declared = practiceDeclaration(table.name);
    const TableDef& source = declared ? *declared : table;
    if (!source.area.isEmpty())
        return findRight(source.area);
    // So that a new table of patients' records cannot be left out.
    if (declared && declared->areaBy.isEmpty() && keysPatient(*declared))
        return findRight("Ordin");
    return nullptr;
}

} // namespace zepir
