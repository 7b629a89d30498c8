#include "platform/core/date.h"

#include "platform/core/clock.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zepir {
namespace {

constexpr qint64 kDay = 24 * 60 * 60;

/// A two-digit year lies at most ten years ahead.
int fullYear(QStringView typed)
{
    if (typed.size() == 4)
        return typed.toInt();
    const int thisYear = Clock::today().year();
    if (typed.isEmpty())
        return thisYear;
    const int latest = thisYear + 10;
    return latest - (latest - typed.toInt()) % 100;
}

/// Day, month and an optional year, with separators or as digits run together.
const QRegularExpression& dateShape()
{
    static const QRegularExpression shape(
        R"(^(?|(\d\d?)[./-](\d\d?)(?:[./-](\d{4}|\d\d)?)?|(\d\d)(\d\d)(\d{4}|\d\d)?)$)");
    return shape;
}

} // namespace

DateTime::DateTime(QDate date, QTime time)
    : seconds_(date.isValid() ? date.toJulianDay() * kDay + time.msecsSinceStartOfDay() / 1000 : 0)
{
}

DateTime::DateTime(const QDateTime& moment) : DateTime(moment.date(), moment.time()) {}

DateTime DateTime::fromSeconds(qint64 seconds)
{
    DateTime moment;
    moment.seconds_ = seconds;
    return moment;
}

QDate DateTime::date() const
{
    return isNull() ? QDate() : QDate::fromJulianDay(seconds_ / kDay);
}

QTime DateTime::time() const
{
    return QTime::fromMSecsSinceStartOfDay(int(seconds_ % kDay) * 1000);
}

QString dtoc(QDate date)
{
    return date.isValid() ? QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year()) : QString();
}

QString dtos(QDate date)
{
    return date.isValid() ? QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()) : QString(8, u' ');
}

QString ttoc(DateTime moment)
{
    return moment.isNull() ? QString() : dtoc(moment.date()) + u' ' + moment.time().toString(Qt::ISODate);
}

QString ttos(DateTime moment)
{
    if (moment.isNull())
        return QString(14, u' ');
    const QTime time = moment.time();
    return dtos(moment.date()) + QString::asprintf("%02d%02d%02d", time.hour(), time.minute(), time.second());
}

std::optional<QDate> parseDate(QStringView text)
{
    static const QRegularExpression blank(R"(^[./-]*$)");
    const QString compact = text.toString().remove(u' ');
    if (blank.match(compact).hasMatch())
        return QDate();
    const auto match = dateShape().match(compact);
    const QDate date(fullYear(match.capturedView(3)), match.capturedView(2).toInt(), match.capturedView(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString dateFault(QStringView text)
{
    static const char* const months[] = {"leden",    "únor",  "březen", "duben", "květen",   "červen",
                                         "červenec", "srpen", "září",   "říjen", "listopad", "prosinec"};
    const auto match = dateShape().match(text.toString().remove(u' '));
    if (!match.hasMatch())
        return {};
    const int year = fullYear(match.capturedView(3)), month = match.capturedView(2).toInt(),
              day = match.capturedView(1).toInt();
    if (month < 1 || month > 12)
        return "Neplatné datum: měsíc " + QString::number(month) + " neexistuje, měsíce jsou 1 až 12.";
    if (year < 1)
        return "Neplatné datum: rok " + QString::number(year) + " neexistuje.";
    const int days = QDate(year, month, 1).daysInMonth();
    if (day < 1 || day > days)
        return "Neplatné datum: " + QString(months[month - 1]) + " " + QString::number(year) + " má jen " +
               QString::number(days) + " dní.";
    return {};
}

std::optional<DateTime> parseDateTime(QStringView text)
{
    static const QRegularExpression shape(R"(^(.*?)(?:\s+(\d\d?):(\d\d)(?::(\d\d))?)?[\s:]*$)");
    const auto match = shape.match(text.toString());
    const auto date = parseDate(match.capturedView(1));
    const QTime time(match.capturedView(2).toInt(), match.capturedView(3).toInt(), match.capturedView(4).toInt());
    if (!match.hasMatch() || !date || !time.isValid())
        return {};
    return DateTime(*date, time);
}

QDate firstOfMonth(QDate date)
{
    return date.addDays(1 - date.day());
}

QDate lastOfMonth(QDate date)
{
    return date.addDays(date.daysInMonth() - date.day());
}

int yearsBetween(QDate from, QDate to)
{
    const int years = to.year() - from.year();
    return from.addYears(years) > to ? years - 1 : years;
}

} // namespace zepir
