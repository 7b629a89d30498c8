#pragma once

#include "framework/db/product_schema.h"
#include "platform/table/database.h"

namespace zepir {

/// The tables of a sibling products' firm, in creation order: the framework's own, declared with the practice's, and
/// those of data/tables/sibling/.
QList<TableDef> siblingTables();

/// Creates a sibling firm's database with all its tables empty, or nothing at all. It never replaces a file.
Result<Database> gen_sibling_db(const QString& path, OpenMode mode = OpenMode::Shared);

/// The sibling firm's database, as database control needs to know it.
class SiblingSchema : public ProductSchema {
public:
    QList<TableDef> tables() const override;
    Result<Database> gen_db(const QString& path) const override;
    QList<DefaultTable> vychozi() const override;
    bool upgtbl(const QString& oldVersion, const PracticeFiles& firm) const override;
};

} // namespace zepir
