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

} // namespace zepir
