#include "platform/report/layout/report_table.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace zepir::report {

ReportTable::ReportTable(Cursor cursor, TableUse use)
    : cursor_(std::move(cursor)), use_(std::move(use)),
      rows_(use_.matches.empty() ? cursor_.rows() : cursor_.allRows()), row_(cursor_.record())
{
    if (!use_.order.isEmpty())
        rows_ = rows_.orderedBy(use_.order);
}

bool ReportTable::isNamed(const QString& alias) const
{
    return equalsNoCase(alias, cursor_.alias()) || equalsNoCase(alias, cursor_.definition().name);
}

Scope::Reader ReportTable::readerOf(const QString& field)
{
    const int position = cursor_.definition().indexOf(field);
    if (position < 0)
        return {};
    return [this, position] { return row().value(position); };
}

void ReportTable::bind(const Scope& outside, const Scope& inside)
{
    for (const TableUse::Match& match : use_.matches) {
        cursor_.definition().positionOf(match.field);
        matches_.push_back(Evaluator::bind(match.value, outside).orThrow());
    }
    // What reads only this table is left to its indexes; the rest may need the tables tied to each row.
    const auto isOwn = [&](const Expr& field) {
        return (field.alias().isEmpty() || isNamed(field.alias())) && cursor_.definition().hasField(field.name());
    };
    Expr remaining;
    for (const Expr& part : conjuncts(use_.filter)) {
        if (std::ranges::all_of(fieldsOf(part), isOwn))
            rows_ = rows_.where(part);
        else
            remaining = remaining && part;
    }
    remainingFilter_ = Evaluator::bind(remaining, inside).orThrow();
}

std::vector<Value> ReportTable::keys() const
{
    std::vector<Value> keys;
    for (const Evaluator& match : matches_)
        keys.push_back(match.value());
    return keys;
}

const Record& ReportTable::row()
{
    if (isScanned_ || matches_.empty())
        return row_;
    // Set first, so that tables tied to each other in a ring read a stale row instead of recursing for ever.
    const QScopedValueRollback looking(isScanned_, true);
    if (std::vector<Value> now = keys(); now != rowKeys_) {
        rowKeys_ = std::move(now);
        row_ = cursor_.blank();
        scan([](Record&) { return false; });
    }
    return row_;
}

void ReportTable::scan(const std::function<bool(Record&)>& visit)
{
    Rows rows = rows_;
    for (std::size_t i = 0; i < matches_.size(); ++i)
        rows = rows.matching(use_.matches[i].field, matches_[i].value());
    for (Record other : rows) {
        if (narrowed_ && !narrowed_(other))
            continue;
        swapRow(other);
        if (!remainingFilter_.test())
            swapRow(other);
        else if (!visit(other))
            return;
    }
}

void ReportTable::narrow(std::function<bool(const Record&)> test)
{
    narrowed_ = std::move(test);
    if (!matches_.empty()) {
        // A tied table looks its row up again.
        rowKeys_.reset();
        return;
    }
    row_ = cursor_.blank();
    scan([](Record&) { return false; });
}

void ReportTable::borrow(const std::function<void()>& work)
{
    const QScopedValueRollback shown(row_);
    const QScopedValueRollback scanned(isScanned_, true);
    work();
}

} // namespace zepir::report
