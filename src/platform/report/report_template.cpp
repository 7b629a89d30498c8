#include "platform/report/report_template.h"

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
    // does a height, a shift, an order or a filter that depends on it.
    std::vector<ShownField> shown;
    const auto take = [&](const Expr& expression, const QString& list) {
        for (const Expr& field : fieldsOf(expression))
            shown.push_back({field.alias(), field.name(), list});
    };
    report.forEachRow([&](const ReportRow& row, const QString& list) {
        take(row.condition, list);
        if (row.extraHeight)
            take(*row.extraHeight, list);
        for (const ReportObject& object : row.objects) {
            take(object.condition, list);
            for (const TextPiece& piece : object.content) {
                if (piece.field)
                    take(*piece.field, list);
            }
        }
    });
    for (const NamedFormula& formula : report.formulas)
        take(formula.formula, {});
    for (const ReportSum& sum : report.sums)
        take(sum.term, sum.list);
    for (const ReportGroup& group : report.groups)
        take(group.key, {});
    if (report.shift) {
        take(report.shift->first, {});
        take(report.shift->second, {});
    }
    for (const TableUse& table : report.tables) {
        // A filter reads the table that it stands on.
        for (const Expr& field : fieldsOf(table.filter))
            shown.push_back({field.alias().isEmpty() ? table.name : field.alias(), field.name(), {}});
        if (!table.order.isEmpty())
            shown.push_back({table.name, table.order, {}, true});
    }
    return shown;
}

} // namespace zepir
