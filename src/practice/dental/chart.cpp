#include "practice/dental/chart.h"

#include "platform/core/text.h"
#include "practice/dental/marks.h"

namespace zepir {

void setPrimary(Chart& chart, int position, bool primary)
{
    chart.Record::set(chartField(position, ChartLayer::Primary),
                      QString(primary && mayBePrimary(position) ? "D" : " "));
}

bool holdsMarks(const Chart& chart, int position)
{
    return !isBlank(upperMark(chart, position)) || !isBlank(chart.get<QString>(chartField(position, ChartLayer::Root)));
}

void succeedMilkTooth(Chart& chart, int position)
{
    for (const ChartLayer layer : {ChartLayer::Upper, ChartLayer::Second, ChartLayer::Root})
        chart.Record::set(chartField(position, layer), QString("  "));
    setPrimary(chart, position, false);
}

QString successionQuestion(const std::optional<Chart>& chart, int position, bool primary)
{
    if (!chart || primary || !isPrimary(*chart, position) || !holdsMarks(*chart, position))
        return {};
    return QString("Na místě dočasného zubu %1 jsou v kříži jeho značky. Má stálý zub %2, který jej nahrazuje, začít "
                   "bez nich?\n\nNe ponechá značky u zubu %2, například když opravujete chybně zapsaný druh zubu.")
        .arg(toothNumber(position, true), toothNumber(position, false));
}

Chart newChart(const RecordOf<KARTA>& patient, const std::optional<Chart>& previous, NewChart kind, int id,
               const DateTime& dated)
{
    // A copy takes the teeth alone: it is a new row, made by whoever copies it and when, as the row rule stamps it.
    Chart chart;
    if (kind == NewChart::Copy && previous)
        for (int position = 1; position <= 32; ++position)
            for (const ChartLayer layer :
                 {ChartLayer::Upper, ChartLayer::Second, ChartLayer::Root, ChartLayer::Primary})
                chart.Record::set(chartField(position, layer), previous->value(chartField(position, layer)));
    chart.set(KRIZW::id, id).set(KRIZW::id_hlava, patient[KARTA::id]).set(KRIZW::rod_cis, patient[KARTA::rod_cis]);
    chart.set(KRIZW::datum, dated);
    if (kind == NewChart::Child)
        for (int position = 1; position <= 32; ++position)
            setPrimary(chart, position, true);
    return chart;
}

void putMark(Chart& chart, int position, const QString& mark, bool chosenForRoot)
{
    const QString upper = chartField(position, ChartLayer::Upper);
    const QString root = chartField(position, ChartLayer::Root);
    if (isBlank(mark)) {
        chart.Record::set(chosenForRoot ? root : upper, QString("  "));
        if (!chosenForRoot)
            chart.Record::set(chartField(position, ChartLayer::Second), QString("  "));
    } else if (mark == "00") {
        chart.Record::set(upper, QString("  "));
        chart.Record::set(chartField(position, ChartLayer::Second), QString("  "));
    } else if (mark == "99") {
        chart.Record::set(root, QString("  "));
    } else {
        chart.Record::set(isRootMark(mark) ? root : upper, mark);
    }
}

} // namespace zepir
