#pragma once

#include "platform/report/layout.h"
#include "platform/report/layout/report_table.h"
#include "platform/report/report_context.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

namespace zepir::report {

/// Stands for `_pagetotal` until the last page is known.
inline const QString kPageTotalMark = "‡‡‡";

/// Everything that the formulas of a running report read: its tables, sums and counters, and the names around it.
/// All formulas are bound at the start, so a wrong name throws `Failure` before any page is made.
class ReportValues : public ReportContext {
public:
    ReportValues(const ReportTemplate& report, const ReportData& data, const ReportHost& host);
    ReportValues(const ReportValues&) = delete;

    QString mainAlias() const override { return main_ ? main_->cursor().alias() : QString(); }
    const Cursor* cursor(const QString& alias) const override;
    std::optional<Record> shownRow(const QString& alias) const override;
    bool narrow(const QString& alias, std::function<bool(const Record&)> test) const override;

    /// Null when the report has no records.
    ReportTable* mainTable() { return main_; }
    ReportTable& table(const QString& alias);

    /// The formula must be one of the template's own.
    Value value(const Expr& formula) const
    {
        const Evaluation once(*this);
        return bound_.at(&formula).value();
    }
    bool holds(const Expr& condition) const
    {
        const Evaluation once(*this);
        return condition.isAlwaysTrue() || bound_.at(&condition).test();
    }

    /// Adds the row now shown by a list's table, or by the main table for an empty name.
    void addToSums(const QString& list);
    void restartGroupSums(const QString& group);
    void restartListSums(const QString& list);

    int pageNumber = 0;
    int rowNumber = 0;

private:
    class Names;
    struct Memo;

    /// Nothing changes while one formula of the template is worked out, so each `let` that it reads is worked out
    /// once in it: a chain of lets that each read the one before twice stays linear.
    struct Evaluation {
        explicit Evaluation(const ReportValues& values) : values_(values)
        {
            if (values_.depth_++ == 0)
                ++values_.epoch_;
        }
        ~Evaluation() { --values_.depth_; }
        Evaluation(const Evaluation&) = delete;
        const ReportValues& values_;
    };

    void openTables(const ReportData& data, const ReportHost& host);
    ReportTable* findTable(const QString& alias);
    void bind(const Expr& formula, const QString& list);
    void bindRow(const ReportRow& row, const QString& list);

    const ReportTemplate& report_;
    NamedValues given_;
    std::deque<ReportTable> tables_;
    ReportTable* main_ = nullptr;
    std::vector<Decimal> sums_;
    std::unordered_map<const Expr*, Evaluator> bound_;
    /// The places of the template's formulas (and of its fallbacks) of each name, in their order; the sums by name.
    std::array<NoCaseMap<std::vector<std::size_t>>, 2> formulasByName_;
    NoCaseMap<std::size_t> sumsByName_;
    /// By the formula's place in the template and the table nearest to where it is read.
    std::map<std::pair<std::size_t, const ReportTable*>, std::shared_ptr<Memo>> memos_;
    mutable int depth_ = 0;
    mutable quint64 epoch_ = 0;
    /// While formulas are bound: the depth of those being bound, and the deepest that the innermost one reads; the
    /// same counted in formulas.
    int binding_ = 0;
    int deepestRead_ = 0;
    int chaining_ = 0;
    int longestRead_ = 0;
    Current current_{this};
};

} // namespace zepir::report
