#include "practice/accounts/tooth_chart.h"

#include "platform/core/text.h"
#include "practice/accounts/accounts.h"
#include "tables/uctyvyk.h"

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

QString toothNumber(int position)
{
    if (position < 1 || position > 32)
        return {};
    const int quadrant[] = {1, 2, 4, 3};
    const int half = (position - 1) / 8;
    const int within = (position - 1) % 8;
    // The right halves of the patient run from the back to the midline, the left ones from the midline back.
    const int tooth = half == 0 || half == 2 ? 8 - within : within + 1;
    return QString::number(quadrant[half]) + QString::number(tooth);
}

QString toothNumber(int position, bool primary)
{
    const QString tooth = toothNumber(position);
    if (!primary || !mayBePrimary(position))
        return tooth;
    return QString::number(tooth.left(1).toInt() + 4) + tooth.right(1);
}

bool mayBePrimary(int position)
{
    const QString tooth = toothNumber(position);
    return !tooth.isEmpty() && tooth.right(1).toInt() <= 5;
}

bool isPrimary(const Chart& chart, int position)
{
    return mayBePrimary(position) && chart.get<QString>(chartField(position, ChartLayer::Primary)).trimmed() == "D";
}

QString localisationOf(const Chart& chart, int position)
{
    return toothNumber(position, isPrimary(chart, position));
}

int positionOf(const QString& lokalita)
{
    for (int position = 1; position <= 32; ++position)
        if (lokalita == toothNumber(position, false) ||
            (mayBePrimary(position) && lokalita == toothNumber(position, true)))
            return position;
    return 0;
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

QString goneToothNote(const std::optional<Chart>& chart, const QString& lokalita)
{
    const int position = positionOf(lokalita.trimmed());
    if (!chart || position == 0 || localisationOf(*chart, position) != lokalita.trimmed())
        return {};
    return missingToothNote(*chart, position);
}

QStringList toothQuestions(const Database& database, int patientId, const ProcedureEntry& entry)
{
    return toothQuestions(database, patientId, entry, chartOn(database, patientId, entry.vdat));
}

QStringList toothQuestions(const Database& database, int patientId, const ProcedureEntry& entry,
                           const std::optional<Chart>& chart)
{
    const QString lokalita = entry.lokalita.trimmed();
    const QString code = entry.vkod.trimmed();
    if (positionOf(lokalita) == 0 || code.isEmpty())
        return {};
    QStringList questions;
    if (const QString gone = goneToothNote(chart, lokalita); !gone.isEmpty())
        questions << gone + " Opravdu si přejete zapsat na něj výkon " + code + "?";
    const bool written = database.matching(UCTYVYK::id_hlava, patientId)
                             .matching(UCTYVYK::vdat, entry.vdat)
                             .matching(UCTYVYK::vkod, code)
                             .where([&](const RecordOf<UCTYVYK>& line) {
                                 return line[UCTYVYK::id] != entry.id && line[UCTYVYK::lokalita].trimmed() == lokalita;
                             })
                             .exists();
    if (written)
        questions << QString("Výkon %1 na zubu %2 je ze dne %3 již zapsán. Opravdu si přejete zapsat jej znovu?")
                         .arg(code, lokalita, entry.vdat.toString("dd.MM.yyyy"));
    return questions;
}

QString paymentToothQuestion(const std::optional<Chart>& chart, const QString& lokalita, const QString& code)
{
    const QString gone = goneToothNote(chart, lokalita);
    return gone.isEmpty() ? QString()
                          : gone + " Opravdu si přejete, aby pacient zaplatil " + code.trimmed() + " za něj?";
}

} // namespace zepir
