#include "framework/calc/income_tax.h"

#include <span>
#include <vector>

namespace zepir {
namespace {

/// A rate in per cent up to an upper bound; the last bracket has none (0).
struct Bracket {
    int rate;
    int upTo;
};
using Schedule = std::vector<Bracket>;

int yearNumber(const QString& year)
{
    bool ok = false;
    const int number = year.trimmed().toInt(&ok);
    return ok ? number : 9999;
}

bool inRange(const QString& year, int from, int to)
{
    const int number = yearNumber(year);
    return number >= from && number <= to;
}

bool isYear(const QString& year, const char* single)
{
    return year.trimmed() == single;
}

Schedule annualSchedule(const QString& year)
{
    const auto of1993 = [](int top) {
        return Schedule{{15, 60'000}, {20, 120'000}, {25, 180'000}, {32, 540'000}, {40, 1'080'000}, {top, 0}};
    };
    if (isYear(year, "1993"))
        return of1993(47);
    if (isYear(year, "1994"))
        return of1993(44);
    if (isYear(year, "1995"))
        return of1993(43);
    if (isYear(year, "1996"))
        return {{15, 84'000}, {20, 144'000}, {25, 204'000}, {32, 564'000}, {40, 0}};
    if (isYear(year, "1997"))
        return {{15, 84'000}, {20, 168'000}, {25, 252'000}, {32, 756'000}, {40, 0}};
    if (isYear(year, "1998"))
        return {{15, 91'440}, {20, 183'000}, {25, 274'200}, {32, 822'600}, {40, 0}};
    if (isYear(year, "1999"))
        return {{15, 102'000}, {20, 204'000}, {25, 312'000}, {32, 1'104'000}, {40, 0}};
    if (isYear(year, "2000"))
        return {{15, 102'000}, {20, 204'000}, {25, 312'000}, {32, 0}};
    if (inRange(year, 2001, 2005))
        return {{15, 109'200}, {20, 218'400}, {25, 331'200}, {32, 0}};
    if (isYear(year, "2006") || isYear(year, "2007"))
        return {{12, 121'200}, {19, 218'400}, {25, 331'200}, {32, 0}};
    if (inRange(year, 2008, 2020))
        return {{15, 0}};
    return {};
}

Schedule monthlySchedule(const QString& year)
{
    const auto of1993 = [](int top) {
        return Schedule{{15, 5'000}, {20, 10'000}, {25, 15'000}, {32, 45'000}, {40, 90'000}, {top, 0}};
    };
    if (isYear(year, "1993"))
        return of1993(47);
    if (isYear(year, "1994"))
        return of1993(44);
    if (isYear(year, "1995"))
        return of1993(43);
    if (isYear(year, "1996"))
        return {{15, 7'000}, {20, 12'000}, {25, 17'000}, {32, 47'000}, {40, 0}};
    if (isYear(year, "1997"))
        return {{15, 7'000}, {20, 14'000}, {25, 21'000}, {32, 63'000}, {40, 0}};
    if (isYear(year, "1998"))
        return {{15, 7'620}, {20, 15'250}, {25, 22'850}, {32, 68'550}, {40, 0}};
    if (isYear(year, "1999") || isYear(year, "2000"))
        return {{15, 8'500}, {20, 17'000}, {25, 26'000}, {32, 92'000}, {40, 0}};
    if (inRange(year, 2001, 2005))
        return {{15, 9'100}, {20, 18'200}, {25, 27'600}, {32, 0}};
    return {{12, 10'100}, {19, 18'200}, {25, 27'600}, {32, 0}};
}

int corporateRate(const QString& year)
{
    if (isYear(year, "1993") || isYear(year, "1994"))
        return 42;
    if (isYear(year, "1995"))
        return 41;
    if (isYear(year, "1996") || isYear(year, "1997"))
        return 39;
    if (isYear(year, "1998") || isYear(year, "1999"))
        return 35;
    if (inRange(year, 2000, 2003))
        return 31;
    if (isYear(year, "2004"))
        return 28;
    if (isYear(year, "2005"))
        return 26;
    if (isYear(year, "2006") || isYear(year, "2007"))
        return 24;
    if (isYear(year, "2008"))
        return 21;
    if (isYear(year, "2009"))
        return 20;
    if (inRange(year, 2010, 2023))
        return 19;
    return 21;
}

/// The limit of the two-rate rules: a multiple of the year's average monthly wage.
Decimal twoRateLimit(const QString& year)
{
    if (isYear(year, "2021"))
        return 48 * 35'441;
    if (isYear(year, "2022"))
        return 48 * 38'911;
    if (isYear(year, "2023"))
        return 48 * 40'324;
    if (isYear(year, "2024"))
        return 36 * 43'967;
    return 36 * 46'557;
}

Decimal percent(Decimal amount, int rate)
{
    return amount * rate / 100;
}

Decimal taxBy(const Schedule& schedule, Decimal base)
{
    Decimal tax;
    Decimal below = 0;
    for (const Bracket& bracket : schedule) {
        const Decimal top = bracket.upTo == 0 || base <= bracket.upTo ? base : Decimal(bracket.upTo);
        if (top > below)
            tax += percent(top - below, bracket.rate);
        if (bracket.upTo == 0 || base <= bracket.upTo)
            break;
        below = bracket.upTo;
    }
    return tax;
}

int rateBy(const Schedule& schedule, Decimal base)
{
    for (const Bracket& bracket : schedule) {
        if (bracket.upTo == 0 || base <= bracket.upTo)
            return bracket.rate;
    }
    return schedule.back().rate;
}

/// Up to whole crowns, an excess under a hundredth of a crown dropped.
Decimal crownsUp(Decimal tax)
{
    return (tax + "0.99"_d).truncated(0);
}

} // namespace

Value danfyzo(Decimal base, const QString& year, bool rateWanted, TwoRateLimit* limit)
{
    if (base <= 0 && !rateWanted)
        return Decimal();
    const Decimal rounded = base <= 0 ? Decimal() : (base / 100).floor() * 100;
    const Schedule schedule = annualSchedule(year);
    if (!schedule.empty()) {
        if (rateWanted)
            return Decimal(rateBy(schedule, rounded));
        return crownsUp(taxBy(schedule, rounded));
    }
    const Decimal bound = twoRateLimit(year);
    if (limit)
        *limit = {bound, 15, 23};
    if (rateWanted)
        return QString("15 + 23");
    const Decimal tax = rounded <= bound ? percent(rounded, 15) : percent(bound, 15) + percent(rounded - bound, 23);
    return crownsUp(tax);
}

Decimal danmes(Decimal base, const QString& year)
{
    if (base <= 0)
        return 0;
    const Decimal rounded = (base / 100 + "0.99"_d).truncated(0) * 100;
    return crownsUp(taxBy(monthlySchedule(year), rounded));
}

Value danprav(Decimal base, const QString& year, bool rateWanted)
{
    const int rate = corporateRate(year);
    if (rateWanted)
        return Decimal(rate);
    if (base <= 0)
        return Decimal();
    return crownsUp(percent((base / 1000).floor() * 1000, rate));
}

} // namespace zepir
