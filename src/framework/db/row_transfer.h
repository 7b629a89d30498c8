#pragma once

#include "framework/db/product_schema.h"

namespace zepir {

/// Appends rows of an old table to the new one of its name. Fields are matched by name, or by the list of renamed
/// ones; those that either side lacks are passed over, and so are deleted rows.
class RowMover {
public:
    RowMover(const Database& target, const QString& table, const QList<RenamedField>& renamed = {});

    void move(const Record& row);
    void moveAll(const Database& source);

private:
    void matchFields(const TableDef& old);

    Cursor target_;
    QList<RenamedField> renamed_;
    /// Old and new positions; empty when the two tables have the same fields.
    std::optional<std::vector<std::pair<int, int>>> matches_;
};

/// Appends all rows of the free table in `source` to the one in `target`.
Status moveFreeTable(const QString& source, const Database& target);

} // namespace zepir
