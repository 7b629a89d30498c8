#pragma once

#include "platform/core/error.h"
#include "platform/table/definition.h"
#include "platform/table/xbase.h"

#include <QList>

#include <vector>

namespace zepir {

/// The xBase fields that hold a table's own: texts as C, memos as M with their bytes in the `.fpt` file beside.
QList<XBaseField> xbaseFieldsOf(const TableDef& definition);

/// Writes a table of the older xBase programs with its `.fpt` memo file when it has memo fields, in the layout that
/// `XBaseTable` reads, texts in code page 1250 and the header marking it. Both files are written aside and renamed into
/// place, so a failure leaves no half-written table.
class XBaseTableWriter {
public:
    explicit XBaseTableWriter(QList<XBaseField> fields);

    /// Values in the order of the fields, of their types; those missing at the end stay blank.
    void append(const QList<Value>& values, bool deleted = false);
    qint64 rowCount() const { return qint64(rows_.size()); }

    /// `path` is the `.dbf` file. A number too wide for its field refuses the whole table.
    Status write(const QString& path) const;

private:
    QList<XBaseField> fields_;
    std::vector<std::pair<QList<Value>, bool>> rows_;
    int rowLength_ = 1;
};

} // namespace zepir
