#pragma once

#include "framework/db/product_schema.h"

namespace zepir {

/// The practice's database, as database control needs to know it.
class PracticeSchema : public ProductSchema {
public:
    QList<TableDef> tables() const override;
    Result<Database> gen_db(const QString& path) const override;
    QList<DefaultTable> vychozi() const override;

    // In upgrade_steps.cpp.
    bool upghla() const override;
    bool upgtbl(const QString& oldVersion, const PracticeFiles& practice) const override;
    bool upgcfg(const QString& oldVersion, config& settings) const override;
};

} // namespace zepir
