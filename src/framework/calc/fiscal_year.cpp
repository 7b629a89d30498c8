#include "framework/calc/fiscal_year.h"

#include "framework/sys/text.h"

#include <array>

namespace zepir {
namespace {

/// At most so many twelve-month steps are taken from the current year towards a day.
constexpr int kMaxShifts = 120;

bool holds(const YearBounds& year, QDate day)
{
    return year.first <= day && day <= year.second;
}

QString monthName(int month)
{
    static const std::array<const char*, 12> names{"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                                   "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
    return names[month - 1];
}

/// The calendar month of a period: 1 to 12, the shift counted.
int monthOf(int period, int shift)
{
    const int month = ((period + shift) % 12 + 12) % 12;
    return month == 0 ? 12 : month;
}

/// A whole number from a number, or from a text that holds one; nothing from another type.
std::optional<int> wholeNumber(const Value& value)
{
    switch (typeOf(value)) {
    case ValueType::Text:
        return leadingNumber(std::get<QString>(value).trimmed()).toInt();
    case ValueType::Integer:
    case ValueType::Number:
        return as<Decimal>(value).toInt();
    default:
        return std::nullopt;
    }
}

QString nonEmptyText(const Value& value)
{
    const QString* text = std::get_if<QString>(&value);
    return text ? text->trimmed() : QString();
}

QDate nonEmptyDate(const Value& value)
{
    const QDate* day = std::get_if<QDate>(&value);
    return day ? *day : QDate();
}

} // namespace

FiscalYear::FiscalYear(FiscalSettings settings, YearRegister earlierYears, QDate today)
    : settings_(std::move(settings)), register_(std::move(earlierYears)), today_(today)
{
}

int FiscalYear::processingYear() const
{
    return leadingNumber(settings_.cZibRok.trimmed()).toInt();
}

bool FiscalYear::hasFirstDay() const
{
    return settings_.lZibHospRok && settings_.dZibHospRokOd.isValid();
}

bool FiscalYear::hasLastDay() const
{
    return settings_.lZibHospRok && settings_.dZibHospRokDo.isValid();
}

YearBounds FiscalYear::current() const
{
    if (hasLastDay())
        return {settings_.dZibHospRokOd, settings_.dZibHospRokDo};
    const int year = processingYear();
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

YearBounds FiscalYear::containing(QDate day) const
{
    const YearBounds now = current();
    if (!day.isValid() || holds(now, day))
        return now;
    if (register_) {
        if (const auto listed = register_(day))
            return *listed;
    }
    const bool before = day < now.first;
    YearBounds year;
    if (before) {
        year.second = now.first.addDays(-1);
        year.first = year.second.addMonths(-12).addDays(1);
    } else {
        year.first = now.second.addDays(1);
        year.second = year.first.addMonths(12).addDays(-1);
    }
    for (int shifts = 0; !holds(year, day); ++shifts) {
        if (shifts == kMaxShifts || !year.first.isValid() || !year.second.isValid())
            return {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
        const int months = before ? -12 : 12;
        year = {year.first.addMonths(months), year.second.addMonths(months)};
    }
    return year;
}

QDate FiscalYear::DejHRdo(QDate day, bool first) const
{
    const YearBounds year = containing(day);
    return first ? year.first : year.second;
}

QString FiscalYear::DejHROdDo() const
{
    return dtoc(DejHROd({})) + "-" + dtoc(DejHRdo({}));
}

QString FiscalYear::DejHRMROdDo(QDate from, QDate to) const
{
    const auto monthAndYear = [](QDate day) {
        return QString("%1.%2").arg(day.month(), 2, 10, QChar('0')).arg(day.year(), 4, 10, QChar('0'));
    };
    return monthAndYear(from.isValid() ? from : DejHROd({})) + "-" + monthAndYear(to.isValid() ? to : DejHRdo({}));
}

Value FiscalYear::DejRokHRdo(bool asNumber) const
{
    if (hasLastDay())
        return asNumber ? Value(settings_.dZibHospRokDo.year())
                        : Value(QString::number(settings_.dZibHospRokDo.year()));
    return asNumber ? Value(processingYear()) : Value(settings_.cZibRok);
}

Value FiscalYear::DejRokHRod(bool asNumber) const
{
    if (hasFirstDay())
        return asNumber ? Value(settings_.dZibHospRokOd.year())
                        : Value(QString::number(settings_.dZibHospRokOd.year()));
    return asNumber ? Value(processingYear()) : Value(settings_.cZibRok);
}

bool FiscalYear::PatriDoHR(QDate day) const
{
    day = orToday(day);
    if (hasFirstDay() && hasLastDay())
        return settings_.dZibHospRokOd <= day && day <= settings_.dZibHospRokDo;
    return day.year() == processingYear();
}

bool FiscalYear::PatriNeboPredHR(QDate day) const
{
    day = orToday(day);
    return hasLastDay() ? day <= settings_.dZibHospRokDo : day.year() <= processingYear();
}

bool FiscalYear::PatriNeboPoHR(QDate day) const
{
    day = orToday(day);
    return hasFirstDay() ? day >= settings_.dZibHospRokOd : day.year() >= processingYear();
}

bool FiscalYear::PredHR(QDate day) const
{
    day = orToday(day);
    return hasFirstDay() ? day < settings_.dZibHospRokOd : day.year() < processingYear();
}

bool FiscalYear::PoHR(QDate day) const
{
    day = orToday(day);
    return hasLastDay() ? day > settings_.dZibHospRokDo : day.year() > processingYear();
}

QString FiscalYear::DejHrRokObdobi(const QString& period) const
{
    const int year = DejHROd({}).year();
    const int number = leadingNumber(period.trimmed()).toInt();
    return QString::number(number + settings_.nZibObdobiPosun <= 12 ? year : year + 1).rightJustified(4, '0');
}

QString FiscalYear::DejNazObd(const Value& period, const Value& gap, const Value& shift) const
{
    const std::optional<int> number = wholeNumber(period);
    if (!number)
        return {};
    const int moved = wholeNumber(shift).value_or(0);
    QString name;
    if (*number >= 1 && *number <= 12)
        name = monthName(monthOf(*number, moved != 0 ? moved : settings_.nZibObdobiPosun));
    else if (*number == 0)
        name = "Otevírací účetní zápisy";
    else if (*number == 13)
        name = "Uzavírací účetní zápisy";
    const int blanks = wholeNumber(gap).value_or(0);
    if (blanks <= 0 || name.isEmpty())
        return name;
    return QString::number(*number).rightJustified(2, '0') + QString(blanks, ' ') + name;
}

FiscalYear::PeriodTexts FiscalYear::DejObdOdDo(int mode, const Value& first, const Value& second) const
{
    const int language = settings_.nZibMutace;
    const auto inLanguage = [language](const char* czech, const char* english, const char* german) {
        return QString(language == 2 ? english : language == 3 ? german : czech);
    };
    const auto twoDigits = [](int month) { return QString::number(month).rightJustified(2, ' '); };
    const QString dayCaption = inLanguage("Dat. úč. případu", "Date", "Datum");
    const QDate from = nonEmptyDate(first);
    const QDate to = nonEmptyDate(second);
    if (mode == 1 && from.isValid())
        return {inLanguage("Do ", "Till ", "Bis ") + dtoc(from), dayCaption, twoDigits(from.month())};
    if (mode == 2 && from.isValid() && to.isValid()) {
        return {inLanguage("Od ", "From ", "Seit ") + dtoc(from) + inLanguage(" do ", " till ", " bis ") + dtoc(to),
                dayCaption, twoDigits(to.month())};
    }
    const QString p1 = nonEmptyText(first);
    const QString p2 = nonEmptyText(second);
    const int shift = settings_.nZibObdobiPosun;
    if (mode != 3 || p1.isEmpty() || p2.isEmpty() || shift < 0)
        return {};
    const YearBounds year = containing({});
    const QString y1 = QString::number(year.first.year()).rightJustified(4, '0');
    const QString y2 = QString::number(year.second.year()).rightJustified(4, '0');
    const QString formed1 = shift == 0 ? p1 + "/" + y1 : p1;
    const QString formed2 = shift == 0 ? p2 + "/" + y1 : p2;
    QString text = formed1 == formed2 ? inLanguage("za ", "for ", "fur ") + formed1
                                      : inLanguage("Od ", "From ", "Seit ") + formed1 +
                                            inLanguage(" do ", " till ", " bis ") + formed2;
    if (shift > 0)
        text += " (" + y1 + "-" + y2 + ")";
    return {text, inLanguage("Dat. úč. období", "Period", "Periode"), std::get<QString>(second)};
}

int FiscalYear::PocMesDD(QDate end, QDate start) const
{
    const YearBounds year = containing({});
    end = end.isValid() ? end : year.second;
    start = start.isValid() ? start : year.first;
    return 12 * (end.year() - start.year()) + end.month() - start.month() + 1;
}

int DejPocMesOd(QDate day, QDate from, QDate to)
{
    if (!(from <= day && day <= to))
        return 0;
    return 12 * (to.year() - day.year()) + to.month() - day.month();
}

int DejPocMesDo(QDate day, QDate from, QDate to)
{
    if (!(from <= day && day <= to))
        return 0;
    return 12 * (day.year() - from.year()) + day.month() - from.month();
}

int Dto12RM(QDate day)
{
    return day.isValid() ? 12 * day.year() + day.month() : 0;
}

bool StejneObdobi(const FiscalYear& year, const Value& first, const Value& second, const Value& from, const Value& to)
{
    const QDate* one = std::get_if<QDate>(&first);
    const QDate* other = std::get_if<QDate>(&second);
    if (!one || !other)
        return false;
    const QDate* low = std::get_if<QDate>(&from);
    const QDate* high = std::get_if<QDate>(&to);
    // Empty bounds are dates too, and hold only the empty date.
    if (low && high) {
        const YearBounds range{*low, *high};
        return holds(range, *one) && holds(range, *other);
    }
    return year.DejHRdo(*one) == year.DejHRdo(*other);
}

} // namespace zepir
