#pragma once

#include "platform/expr/evaluator.h"
#include "platform/report/report_template.h"
#include "platform/table/cursor.h"

namespace zepir::report {

/// A table while a report reads it: its rows, and the one that its fields show now.
class ReportTable {
public:
    /// `cursor` is the report's own clone.
    ReportTable(Cursor cursor, TableUse use);

    bool isNamed(const QString& alias) const;
    /// Empty when the table has no such field.
    Scope::Reader readerOf(const QString& field);
    /// Binds what ties and filters the table. `outside` reads the record to which it is tied, `inside` the table
    /// itself.
    void bind(const Scope& outside, const Scope& inside);

    /// Shows each row in turn until `visit` answers false; the last one stays shown. `visit` gets the row before.
    void scan(const std::function<bool(Record& before)>& visit);
    /// Shows another row in place of the present one, and hands that back in `row`.
    void swapRow(Record& row) { std::swap(row_, row); }
    /// Keeps from now on only the rows that pass `test` (none: all of them) and shows the first of those.
    void narrow(std::function<bool(const Record&)> test);
    /// Runs `work`, which may scan the table, and then shows again what was shown before.
    void borrow(const std::function<void()>& work);

    /// The report's own copy, for functions of the template that read the table without moving it.
    const Cursor& cursor() const { return cursor_; }
    /// The row that its fields show now.
    const Record& shownRow() { return row(); }

private:
    std::vector<Value> keys() const;
    const Record& row();

    Cursor cursor_;
    TableUse use_;
    Rows rows_;
    std::vector<Evaluator> matches_;
    Evaluator remainingFilter_;
    std::function<bool(const Record&)> narrowed_;
    Record row_;
    std::optional<std::vector<Value>> rowKeys_; ///< for which `row_` was looked up
    bool isScanned_ = false;
};

} // namespace zepir::report
