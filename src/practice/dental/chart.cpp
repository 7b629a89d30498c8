#include "practice/dental/chart.h"

#include "platform/core/text.h"
#include "practice/dental/marks.h"

namespace zepir {

QString chartField(int position, ChartLayer layer)
{
    const char* halves[] = {"hl", "hp", "dl", "dp"};
    const int half = (position - 1) / 8;
    const QString tooth = toothNumber(position).right(1);
    const char* layers[] = {"1", "2", "3", "n"};
    return halves[half] + tooth + layers[int(layer)];
}

std::optional<Chart> newestChart(const Database& database, int patientId)
{
    std::optional<Chart> newest;
    for (const Chart& chart : database.matching(KRIZW::id_hlava, patientId))
        if (!newest || (*newest)[KRIZW::datum] <= chart[KRIZW::datum])
            newest = chart;
    return newest;
}

std::optional<Chart> chartOn(const Database& database, int patientId, QDate day)
{
    std::optional<Chart> newest;
    for (const Chart& chart : database.matching(KRIZW::id_hlava, patientId))
        if (chart[KRIZW::datum].date() <= day && (!newest || (*newest)[KRIZW::datum] <= chart[KRIZW::datum]))
            newest = chart;
    return newest;
}

QString upperMark(const Chart& chart, int position)
{
    const QString upper = chart.get<QString>(chartField(position, ChartLayer::Upper));
    return isBlank(upper) ? chart.get<QString>(chartField(position, ChartLayer::Second)) : upper;
}

QString localisationOf(const Chart& chart, int position)
{
    return toothNumber(position, isPrimary(chart, position));
}

bool mayBePrimary(int position)
{
    const QString tooth = toothNumber(position);
    return !tooth.isEmpty() && tooth.right(1).toInt() <= 5;
}

QString toothNumber(int position, bool primary)
{
    const QString tooth = toothNumber(position);
    if (!primary || !mayBePrimary(position))
        return tooth;
    return QString::number(tooth.left(1).toInt() + 4) + tooth.right(1);
}

bool isPrimary(const Chart& chart, int position)
{
    return mayBePrimary(position) && chart.get<QString>(chartField(position, ChartLayer::Primary)).trimmed() == "D";
}

void setPrimary(Chart& chart, int position, bool primary)
{
    chart.Record::set(chartField(position, ChartLayer::Primary),
                      QString(primary && mayBePrimary(position) ? "D" : " "));
}

QString missingToothNote(const Chart& chart, int position)
{
    const QString tooth = localisationOf(chart, position);
    if (chart.get<QString>(chartField(position, ChartLayer::Root)) == "45")
        return "Zub " + tooth + " je extrahován.";
    // The fourth mark of each kind of crown is a bridge's member, which stands where a tooth is missing.
    const QString upper = upperMark(chart, position);
    if (upper.size() == 2 && upper[1] == u'3' && QString("5EFGHI").contains(upper[0]))
        return "Zub " + tooth + " chybí, je nahrazen mezičlenem můstku (značka " + upper + ").";
    return {};
}

Chart newChart(const RecordOf<KARTA>& patient, const std::optional<Chart>& previous, NewChart kind, int id,
               const DateTime& dated)
{
    Chart chart = kind == NewChart::Copy && previous ? *previous : Chart();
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
