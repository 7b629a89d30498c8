#include "practice/core/practice_schema.h"

#include "practice/schema/schema.h"

namespace zepir {

QList<TableDef> PracticeSchema::tables() const
{
    return practiceTables();
}

Result<Database> PracticeSchema::gen_db(const QString& path) const
{
    return zepir::gen_db(path, OpenMode::Exclusive);
}

QList<DefaultTable> PracticeSchema::vychozi() const
{
    // The last eight are shipped empty: their rows come from the code-list update, but upgrade steps refill them.
    return {{"POJISTOV"}, {"ODBORN"},  {"JDG4"},   {"DRUHPOL"}, {"UHRADY"},   {"DOPRAVA"},  {"DPECE"},    {"CISZEMI"},
            {"CISCSSZ"},  {"DRUHVYS"}, {"CISZAM"}, {"CISODB"},  {"SUKL_CES"}, {"SUKL_FOR"}, {"SUKL_LEC"}, {"SUKL_KLP"}};
}

} // namespace zepir
