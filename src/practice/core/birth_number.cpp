#include "practice/core/birth_number.h"

#include "platform/core/text.h"

namespace zepir {

namespace {

constexpr int kShortLength = 12;
constexpr int kLastShortYear = 54;
/// Added to the month of women, and to the day of some foreigners.
constexpr int kFifty = 50;
/// Added to the month when a day's numbers have run out.
constexpr int kTwenty = 20;
/// Until then a number whose first nine digits left 10 by 11 was given the check digit 0.
constexpr int kLastYearOfCheckZero = 84;

/// The value of the digits that a group begins with.
int groupAt(const QString& number, int position, int length)
{
    int value = 0;
    for (const QChar c : number.mid(position, length).trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

struct Groups {
    explicit Groups(const QString& number)
        : year(groupAt(number, 0, 2)), monthCode(groupAt(number, 3, 2)), dayCode(groupAt(number, 6, 2)),
          suffix(groupAt(number, 9, 4)), isShort(rtrim(number).size() <= kShortLength)
    {
    }

    int month() const
    {
        const int code = monthCode > kFifty ? monthCode - kFifty : monthCode;
        return code > kTwenty ? code - kTwenty : code;
    }
    int day() const { return dayCode > kFifty ? dayCode - kFifty : dayCode; }

    int year;
    int monthCode;
    int dayCode;
    int suffix;
    bool isShort;
};

} // namespace

bool lrod(const QString& birthNumber)
{
    const Groups groups(birthNumber);
    if (rtrim(birthNumber).size() < kShortLength || (groups.isShort && groups.year > kLastShortYear))
        return false;
    if (!isDigits(birthNumber.mid(3, 2)) || groups.month() < 1 || groups.month() > 12)
        return false;
    if (groups.day() < 1 || groups.day() > 31)
        return false;
    // A hundred leaves 1 when divided by 11, so the groups' sum leaves what the whole number does.
    const int sum = groups.year + groups.monthCode + groups.dayCode + groups.suffix;
    if (groups.isShort || groups.suffix == 9999 || sum % 11 == 0)
        return true;
    // The first nine digits are the number less its last, divided by ten, and ten leaves -1 by 11.
    const int firstNine = ((groups.suffix % 10 - sum) % 11 + 11) % 11;
    return groups.suffix % 10 == 0 && firstNine == 10 && groups.year >= kLastShortYear &&
           groups.year <= kLastYearOfCheckZero;
}

QDate birthDateOf(const QString& birthNumber)
{
    const Groups groups(birthNumber);
    // The tenth digit came in 1954.
    const int century = groups.isShort || groups.year >= kLastShortYear ? 1900 : 2000;
    return {century + groups.year, groups.month(), groups.day()};
}

std::optional<QString> foreignersNumber(QDate born, bool woman, const std::function<bool(const QString&)>& taken)
{
    // Before the tenth digit came, the number had three after the slash; no number spells a year beyond 2053.
    if (!born.isValid() || born.year() < 1900 || born.year() > 2053)
        return std::nullopt;
    const bool isShort = born.year() < 1954;
    const int year = born.year() % 100;
    const int month = born.month() + kTwenty + (woman ? kFifty : 0);
    const QString start = QString("%1-%2-%3/")
                              .arg(year, 2, 10, QChar(u'0'))
                              .arg(month, 2, 10, QChar(u'0'))
                              .arg(born.day(), 2, 10, QChar(u'0'));
    for (int serial = 0; serial < (isShort ? 1000 : 9999); ++serial) {
        const QString number = start + QString("%1").arg(serial, isShort ? 3 : 4, 10, QChar(u'0'));
        if (lrod(number) && (isShort || (year + month + born.day() + serial) % 11 == 0) && !taken(number))
            return number;
    }
    return std::nullopt;
}

} // namespace zepir
