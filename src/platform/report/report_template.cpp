#include "platform/report/report_template.h"

#include <algorithm>
#include <set>

namespace zepir {
namespace {

void visitBand(auto& band, const auto& visit)
{
    for (auto& part : band.parts) {
        if (auto* row = std::get_if<ReportRow>(&part)) {
            visit(*row, QString());
            continue;
        }
        auto& list = std::get<ReportList>(part);
        for (auto* rows : {&list.heading, &list.each, &list.total}) {
            for (auto& row : *rows)
                visit(row, list.table);
        }
    }
}

void visitRows(auto& report, const auto& visit)
{
    for (auto* band :
         {&report.pageHeader, &report.title, &report.heading, &report.detail, &report.summary, &report.pageFooter})
        visitBand(*band, visit);
    for (auto& group : report.groups) {
        visitBand(group.header, visit);
        visitBand(group.footer, visit);
    }
}

} // namespace

double ReportTemplate::rowWidth() const
{
    return (labels ? labels->size.shrunkBy(labels->padding) : paper.shrunkBy(margins)).width();
}

void ReportTemplate::forEachRow(const std::function<void(const ReportRow&, const QString&)>& visit) const
{
    visitRows(*this, visit);
}

void ReportTemplate::forEachObject(const std::function<void(ReportObject&)>& visit)
{
    visitRows(*this, [&](ReportRow& row, const QString&) {
        for (ReportObject& object : row.objects)
            visit(object);
    });
}

std::vector<ShownField> shownFields(const ReportTemplate& report)
{
    // What a template reads it can put on paper: a fixed text under a condition spells out the field it tests, and so
    // does a height, a shift, an order or a filter that depends on it. A bare name is read as the layout reads it: a
    // sum, else the nearest formula above, else a field; a formula reads the fields of the list where it is read.
    std::vector<ShownField> shown;
    const std::size_t everyFormula = report.formulas.size();
    const auto formulaAbove = [&](const QString& name, bool isFallback,
                                  std::size_t visible) -> std::optional<std::size_t> {
        for (std::size_t i = std::min(visible, everyFormula); i-- > 0;) {
            const NamedFormula& formula = report.formulas[i];
            if (formula.isFallback == isFallback && equalsNoCase(formula.name, name))
                return i;
        }
        return std::nullopt;
    };
    const auto isSum = [&](const QString& name) {
        return std::ranges::any_of(report.sums, [&](const ReportSum& sum) { return equalsNoCase(sum.name, name); });
    };
    std::set<std::pair<std::size_t, QString>> expanded;
    std::function<void(const Expr&, const QString&, std::size_t)> take;
    const auto expand = [&](std::size_t formula, const QString& list) {
        if (expanded.emplace(formula, list.toLower()).second)
            take(report.formulas[formula].formula, list, formula);
    };
    take = [&](const Expr& expression, const QString& list, std::size_t visible) {
        for (const Expr& field : fieldsOf(expression)) {
            if (field.alias().isEmpty()) {
                if (isSum(field.name()))
                    continue; // its term is counted where it adds up
                if (const auto formula = formulaAbove(field.name(), false, visible)) {
                    expand(*formula, list);
                    continue;
                }
                if (const auto fallback = formulaAbove(field.name(), true, visible))
                    expand(*fallback, list);
            }
            shown.push_back({field.alias(), field.name(), list});
        }
    };
    report.forEachRow([&](const ReportRow& row, const QString& list) {
        take(row.condition, list, everyFormula);
        if (row.extraHeight)
            take(*row.extraHeight, list, everyFormula);
        for (const ReportObject& object : row.objects) {
            take(object.condition, list, everyFormula);
            for (const TextPiece& piece : object.content) {
                if (piece.field)
                    take(*piece.field, list, everyFormula);
            }
        }
    });
    // A formula that nothing reads still counts, as the records read it.
    for (std::size_t i = 0; i < everyFormula; ++i)
        expand(i, {});
    for (const ReportSum& sum : report.sums)
        take(sum.term, sum.list, everyFormula);
    for (const ReportGroup& group : report.groups)
        take(group.key, {}, everyFormula);
    if (report.shift) {
        take(report.shift->first, {}, everyFormula);
        take(report.shift->second, {}, everyFormula);
    }
    for (const TableUse& table : report.tables) {
        // A filter reads the table that it stands on first.
        take(table.filter, table.name, everyFormula);
        if (!table.order.isEmpty())
            shown.push_back({table.name, table.order, {}, true});
    }
    return shown;
}

} // namespace zepir
