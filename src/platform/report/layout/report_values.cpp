#include "platform/report/layout/report_values.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace zepir::report {
namespace {

/// How long a chain of formulas, each reading the one before, may be, and how deep binding and working out a formula
/// may go, counted in levels of the trees of the formulas that it stands on. Each read of one `let` by another adds
/// that formula's depth, so a long chain of lets, or a shorter one of deep formulas, is refused before its reading
/// could overflow the stack; a chain of the longest length of formulas of two levels ({a + 1}) is allowed.
constexpr int kLongestChain = 1000;
constexpr int kDeepestFormula = 2 * kLongestChain;

int treeDepth(const Expr& expression)
{
    int deepest = 0;
    for (const Expr& operand : expression.operands())
        deepest = std::max(deepest, treeDepth(operand));
    return deepest + 1;
}

} // namespace

struct ReportValues::Memo {
    explicit Memo(Evaluator bound) : evaluator(std::move(bound)) {}
    Evaluator evaluator;
    quint64 epoch = 0;
    Value value;
    int depth = 0; ///< of its own tree and of the deepest formula that it reads
    int chain = 0; ///< itself and the longest chain of formulas that it reads
};

/// Resolves a name: the template's own, then the nearest table, the main table, and what the caller gave.
class ReportValues::Names : public Scope {
public:
    Names(ReportValues& values, ReportTable* nearest) : values_(values), nearest_(nearest) {}

    Reader readerOf(const QString& alias, const QString& name) const override
    {
        if (!alias.isEmpty()) {
            ReportTable* table = values_.findTable(alias);
            return table ? table->readerOf(name) : values_.given_.readerOf(alias, name);
        }
        if (const auto sum = values_.sumsByName_.find(name); sum != values_.sumsByName_.end())
            return [sum = &values_.sums_[sum->second]] { return *sum; };
        if (Reader formula = formulaNamed(name, false))
            return formula;
        for (ReportTable* table : {nearest_, values_.main_}) {
            if (Reader field = table ? table->readerOf(name) : Reader())
                return field;
        }
        const Reader given = values_.given_.readerOf(alias, name);
        return given ? given : formulaNamed(name, true);
    }

private:
    /// A formula sees only those above it, so none can depend on itself. Each is bound once for each nearest table.
    Reader formulaNamed(const QString& name, bool isFallback) const
    {
        const auto& byName = values_.formulasByName_[isFallback];
        const auto found = byName.find(name);
        if (found == byName.end())
            return {};
        const std::vector<std::size_t>& places = found->second;
        const auto above = std::ranges::lower_bound(places, visible_);
        return above == places.begin() ? Reader() : readerOf(*std::prev(above));
    }

    Reader readerOf(std::size_t formula) const
    {
        const NamedFormula& named = values_.report_.formulas[formula];
        std::shared_ptr<Memo>& memo = values_.memos_[{formula, nearest_}];
        if (!memo) {
            const int depth = treeDepth(named.formula);
            if (values_.chaining_ + 1 > kLongestChain)
                tooLong(named);
            if (values_.binding_ + depth > kDeepestFormula)
                tooDeep(named);
            const QScopedValueRollback above(visible_, formula);
            const QScopedValueRollback nested(values_.binding_, values_.binding_ + depth);
            const QScopedValueRollback chained(values_.chaining_, values_.chaining_ + 1);
            const QScopedValueRollback reads(values_.deepestRead_, 0);
            const QScopedValueRollback readChain(values_.longestRead_, 0);
            auto bound = std::make_shared<Memo>(Evaluator::bind(named.formula, *this).orThrow());
            bound->depth = depth + values_.deepestRead_;
            bound->chain = 1 + values_.longestRead_;
            memo = std::move(bound);
        }
        if (memo->chain > kLongestChain)
            tooLong(named);
        if (memo->depth > kDeepestFormula)
            tooDeep(named);
        values_.deepestRead_ = std::max(values_.deepestRead_, memo->depth);
        values_.longestRead_ = std::max(values_.longestRead_, memo->chain);
        return [memo, &values = std::as_const(values_)] {
            // Outside one of the template's formulas (a table's filter, say) rows move between readings.
            if (values.depth_ == 0)
                return memo->evaluator.value();
            if (memo->epoch != values.epoch_) {
                memo->value = memo->evaluator.value();
                memo->epoch = values.epoch_;
            }
            return memo->value;
        };
    }

    [[noreturn]] static void tooLong(const NamedFormula& formula)
    {
        throw Failure(0, QString("Vzorec %1 stojí na příliš dlouhém řetězu jiných vzorců (nejvýše %2 vzorců).")
                             .arg(formula.name)
                             .arg(kLongestChain));
    }

    [[noreturn]] static void tooDeep(const NamedFormula& formula)
    {
        throw Failure(0, QString("Vzorec %1 je i se vzorci, na kterých stojí, příliš složitý (nejvýše %2 úrovní "
                                 "výrazu).")
                             .arg(formula.name)
                             .arg(kDeepestFormula));
    }

    ReportValues& values_;
    ReportTable* nearest_;
    mutable std::size_t visible_ = std::numeric_limits<std::size_t>::max();
};

ReportValues::ReportValues(const ReportTemplate& report, const ReportData& data, const ReportHost& host)
    : report_(report), given_(host.names), sums_(report.sums.size())
{
    for (const auto& [name, value] : data.values)
        given_.set(name, value);
    given_.set("_title", Value(host.title));
    given_.set("_pageno", Scope::Reader([this] { return pageNumber; }));
    given_.set("_pagetotal", Value(kPageTotalMark));
    given_.set("_row", Scope::Reader([this] { return rowNumber; }));

    for (std::size_t i = 0; i < report.formulas.size(); ++i)
        formulasByName_[report.formulas[i].isFallback][report.formulas[i].name].push_back(i);
    // The first of two sums of one name is the one read.
    for (std::size_t i = 0; i < report.sums.size(); ++i)
        sumsByName_.try_emplace(report.sums[i].name, i);
    openTables(data, host);
    for (ReportTable& table : tables_)
        table.bind(Names(*this, nullptr), Names(*this, &table));
    report.forEachRow([this](const ReportRow& row, const QString& list) { bindRow(row, list); });
    for (const ReportSum& sum : report.sums)
        bind(sum.term, sum.list);
    for (const ReportGroup& group : report.groups)
        bind(group.key, {});
    if (report.shift) {
        bind(report.shift->first, {});
        bind(report.shift->second, {});
    }
}

void ReportValues::openTables(const ReportData& data, const ReportHost& host)
{
    const auto names = [](const Cursor* cursor, const QString& name) {
        return cursor && (equalsNoCase(cursor->alias(), name) || equalsNoCase(cursor->definition().name, name));
    };
    const auto addMain = [&](Cursor cursor, TableUse use) {
        use.filter = use.filter && data.condition;
        main_ = &tables_.emplace_back(std::move(cursor), std::move(use));
    };

    if (data.cursor) {
        const auto own =
            std::ranges::find_if(report_.tables, [&](const TableUse& use) { return names(data.cursor, use.name); });
        // The order is the one that the user sees in the caller's window.
        addMain(data.cursor->clone(), {.filter = own != report_.tables.end() ? own->filter : Expr()});
    }
    for (const TableUse& use : report_.tables) {
        if (names(data.cursor, use.name))
            continue;
        const auto given =
            std::ranges::find_if(data.cursors, [&](const Cursor* cursor) { return names(cursor, use.name); });
        if (given == data.cursors.end() && !host.openTable)
            throw Failure(0, QString("Tabulka %1 není otevřena.").arg(use.name));
        if (given == data.cursors.end() && report_.ownTables &&
            !report_.ownTables->contains(use.name, Qt::CaseInsensitive))
            throw Failure(0, QString("Šablona čte tabulku %1, která k této sestavě nepatří.").arg(use.name));
        Cursor cursor = given != data.cursors.end() ? (*given)->clone() : host.openTable(use.name);
        if (!main_)
            addMain(std::move(cursor), use);
        else
            tables_.emplace_back(std::move(cursor), use);
    }
    for (const Cursor* cursor : data.cursors) {
        if (!findTable(cursor->alias()))
            tables_.emplace_back(cursor->clone(), TableUse());
    }
}

ReportTable* ReportValues::findTable(const QString& alias)
{
    const auto found = std::ranges::find_if(tables_, [&](const ReportTable& table) { return table.isNamed(alias); });
    return found != tables_.end() ? &*found : nullptr;
}

const Cursor* ReportValues::cursor(const QString& alias) const
{
    const ReportTable* found = const_cast<ReportValues*>(this)->findTable(alias);
    return found ? &found->cursor() : nullptr;
}

std::optional<Record> ReportValues::shownRow(const QString& alias) const
{
    ReportTable* found = const_cast<ReportValues*>(this)->findTable(alias);
    return found ? std::optional(found->shownRow()) : std::nullopt;
}

bool ReportValues::narrow(const QString& alias, std::function<bool(const Record&)> test) const
{
    ReportTable* found = const_cast<ReportValues*>(this)->findTable(alias);
    if (found)
        found->narrow(std::move(test));
    return found != nullptr;
}

ReportTable& ReportValues::table(const QString& alias)
{
    if (ReportTable* found = findTable(alias))
        return *found;
    throw Failure(0, QString("Tabulka %1 není otevřena.").arg(alias));
}

void ReportValues::bind(const Expr& formula, const QString& list)
{
    bound_[&formula] = Evaluator::bind(formula, Names(*this, list.isEmpty() ? nullptr : &table(list))).orThrow();
}

void ReportValues::bindRow(const ReportRow& row, const QString& list)
{
    bind(row.condition, list);
    if (row.extraHeight)
        bind(*row.extraHeight, list);
    for (const ReportObject& object : row.objects) {
        bind(object.condition, list);
        for (const TextPiece& piece : object.content) {
            if (piece.field)
                bind(*piece.field, list);
        }
    }
}

void ReportValues::addToSums(const QString& list)
{
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        if (const ReportSum& sum = report_.sums[i]; sum.list == list)
            sums_[i] += as<Decimal>(value(sum.term));
    }
}

void ReportValues::restartGroupSums(const QString& group)
{
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        if (report_.sums[i].per == group)
            sums_[i] = 0;
    }
}

void ReportValues::restartListSums(const QString& list)
{
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        if (report_.sums[i].list == list && !report_.sums[i].per)
            sums_[i] = 0;
    }
}

} // namespace zepir::report
