#include "platform/office/cell_content.h"

#include <algorithm>

namespace zepir::office {
namespace {

constexpr int kMostDecimals = 6;

CellContent textContent(const QString& text)
{
    return {.kind = text.isEmpty() ? CellContent::Kind::Empty : CellContent::Kind::Text, .text = text};
}

CellContent numberContent(const Decimal& number, int decimals)
{
    return {.kind = CellContent::Kind::Number,
            .number = number.toDouble(),
            .format = decimals < 0 ? 0 : kWholeFormat + std::min(decimals, kMostDecimals)};
}

/// Readers disagree on the days before March 1900, so those go as text.
bool hasSerial(QDate day)
{
    return day >= QDate(1900, 3, 1);
}

double serialOf(QDate day)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(day));
}

CellContent valueContent(const Value& value, int decimals)
{
    if (const auto* number = std::get_if<Decimal>(&value))
        return numberContent(*number, decimals);
    if (const auto* number = std::get_if<int>(&value))
        return numberContent(*number, decimals);
    if (std::holds_alternative<bool>(value))
        return textContent(toDisplay(value));
    if (isEmpty(value) || std::holds_alternative<QByteArray>(value))
        return {};
    if (const auto* day = std::get_if<QDate>(&value); day && hasSerial(*day))
        return {.kind = CellContent::Kind::Day, .number = serialOf(*day), .format = kDayFormat};
    if (const auto* moment = std::get_if<DateTime>(&value); moment && hasSerial(moment->date())) {
        const double partOfDay = moment->time().msecsSinceStartOfDay() / 86'400'000.0;
        return {
            .kind = CellContent::Kind::Moment, .number = serialOf(moment->date()) + partOfDay, .format = kMomentFormat};
    }
    return textContent(toDisplay(value));
}

} // namespace

int CellContent::style() const
{
    return format + (bold ? static_cast<int>(numberFormats().size()) : 0);
}

CellContent contentOf(const SheetCell& cell)
{
    CellContent content = valueContent(cell.value, cell.decimals);
    content.bold = cell.bold;
    return content;
}

const QStringList& numberFormats()
{
    static const QStringList formats = [] {
        QStringList list{"General", "dd\\.mm\\.yyyy", "dd\\.mm\\.yyyy\\ hh:mm:ss", "0"};
        for (int decimals = 1; decimals <= kMostDecimals; ++decimals)
            list << "#,##0." + QString(decimals, '0');
        return list;
    }();
    return formats;
}

int styleCount()
{
    return 2 * static_cast<int>(numberFormats().size());
}

Error tooLargeForFormat()
{
    return {0, "Data mají více řádků nebo sloupců, než zvolený formát souboru dovoluje."};
}

} // namespace zepir::office
