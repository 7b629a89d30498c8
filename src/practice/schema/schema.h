#pragma once

#include "platform/table/database.h"

namespace zepir {

/// The declarations of generated tables, in the order given.
template <typename... Tables>
QList<TableDef> definitionsOf()
{
    return {Tables::definition()...};
}

/// The 98 tables of a practice, in creation order. They are declared in data/tables/practice/.
QList<TableDef> practiceTables();

/// Creates a practice's database with all its tables empty, or nothing at all. It never replaces a file.
Result<Database> gen_db(const QString& path, OpenMode mode = OpenMode::Shared);

} // namespace zepir
