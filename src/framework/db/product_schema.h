#pragma once

#include "platform/table/database.h"

namespace zepir {

class config;
class zumpa;

/// A practice table that a new practice gets rows for. They are shipped as data/vychozi/<name in small letters>.csv.
struct DefaultTable {
    QString jmeno;
    int projekt = 1; ///< the products that use it, as a mask against `livychozimaska`
};

/// A field that had another name in an earlier version.
struct RenamedField {
    QString table;
    QString src_name;
    QString dst_name;
};

/// The new files of a practice that is being made or upgraded. Rows written to them are not stamped.
struct PracticeFiles {
    Database database;
    std::shared_ptr<zumpa> store;
};

/// What database control needs to know of the product's database. The product object has it as `oSchema`.
class ProductSchema {
public:
    virtual ~ProductSchema() = default;

    /// In creation order.
    virtual QList<TableDef> tables() const = 0;
    /// Creates the database with all its tables empty, and opens it exclusively.
    virtual Result<Database> gen_db(const QString& path) const = 0;
    virtual QList<DefaultTable> vychozi() const = 0;
    virtual QList<RenamedField> alter_names() const { return {}; }

    // The running version's upgrade steps. False, after the step's own message, stops the upgrade.

    /// Once for the data source, before any practice.
    virtual bool upghla() const { return true; }
    /// Once for each practice, on its new database filled with the old rows.
    virtual bool upgtbl(const QString& /*oldVersion*/, const PracticeFiles&) const { return true; }
    /// For the practice's settings, each user's rights and the application's settings; the caller saves them.
    virtual bool upgcfg(const QString& /*oldVersion*/, config&) const { return true; }
};

/// That of the running product. Throws `Failure` for a product without a database.
const ProductSchema& productSchema();

} // namespace zepir
