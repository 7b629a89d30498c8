#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <compare>
#include <optional>

class QDateTime;

namespace zepir {

/// A wall-clock moment to the second, free of time zones. Like a null `QDate`, the empty value sorts first.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(QDate date, QTime time = QTime(0, 0));
    explicit DateTime(const QDateTime& moment);

    /// Seconds since the start of the Julian period; 0 is the empty value.
    static DateTime fromSeconds(qint64 seconds);
    qint64 toSeconds() const { return seconds_; }

    bool isNull() const { return seconds_ == 0; }
    QDate date() const;
    QTime time() const;
    DateTime addSecs(qint64 seconds) const { return isNull() ? *this : fromSeconds(seconds_ + seconds); }
    qint64 secsTo(DateTime other) const { return other.seconds_ - seconds_; }

    friend auto operator<=>(DateTime, DateTime) = default;

private:
    qint64 seconds_ = 0;
};

/// "05.04.2025"; "" for the empty date.
QString dtoc(QDate date);
/// "20250405"; eight blanks for the empty date.
QString dtos(QDate date);
/// "05.04.2025 14:30:00"; "" for the empty value.
QString ttoc(DateTime moment);
/// "20250405143000"; fourteen blanks for the empty value.
QString ttos(DateTime moment);

/// Reads day, month and year as people type them: "5.4.2025", "5.4.25", "5.4." or "05042025". A text without digits is
/// the empty date; one that is no date gives nothing.
std::optional<QDate> parseDate(QStringView text);
/// Why a text of a date's shape that `parseDate` refuses is no date, in words for the user ("Neplatné datum: únor
/// 2025 má jen 28 dní."); empty for a text of no date's shape, and for a date.
QString dateFault(QStringView text);
/// A date, optionally followed by "14:30" or "14:30:15".
std::optional<DateTime> parseDateTime(QStringView text);

QDate firstOfMonth(QDate date);
QDate lastOfMonth(QDate date);
/// Completed years, as an age is counted.
int yearsBetween(QDate from, QDate to);

} // namespace zepir
