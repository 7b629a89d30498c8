#include "framework/calc/income_tax.h"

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

/// The rules of the years `from` to `to`.
template <class Rule>
struct ForYears {
    int from;
    int to;
    Rule rule;
};

/// The rule of the year, or `otherwise` for a year that no row names.
template <class Rule, size_t N>
Rule ruleOf(const ForYears<Rule> (&rows)[N], const QString& year, Rule otherwise)
{
    const int number = yearNumber(year);
    for (const ForYears<Rule>& row : rows) {
        if (number >= row.from && number <= row.to)
            return row.rule;
    }
    return otherwise;
}

Schedule of1993(int top, int scale)
{
    return {{15, 5'000 * scale},  {20, 10'000 * scale}, {25, 15'000 * scale},
            {32, 45'000 * scale}, {40, 90'000 * scale}, {top, 0}};
}

// clang-format off
const ForYears<Schedule> kAnnual[] = {
    {1993, 1993, of1993(47, 12)},
    {1994, 1994, of1993(44, 12)},
    {1995, 1995, of1993(43, 12)},
    {1996, 1996, {{15, 84'000}, {20, 144'000}, {25, 204'000}, {32, 564'000}, {40, 0}}},
    {1997, 1997, {{15, 84'000}, {20, 168'000}, {25, 252'000}, {32, 756'000}, {40, 0}}},
    {1998, 1998, {{15, 91'440}, {20, 183'000}, {25, 274'200}, {32, 822'600}, {40, 0}}},
    {1999, 1999, {{15, 102'000}, {20, 204'000}, {25, 312'000}, {32, 1'104'000}, {40, 0}}},
    {2000, 2000, {{15, 102'000}, {20, 204'000}, {25, 312'000}, {32, 0}}},
    {2001, 2005, {{15, 109'200}, {20, 218'400}, {25, 331'200}, {32, 0}}},
    {2006, 2007, {{12, 121'200}, {19, 218'400}, {25, 331'200}, {32, 0}}},
    {2008, 2020, {{15, 0}}},
};

const ForYears<Schedule> kMonthly[] = {
    {1993, 1993, of1993(47, 1)},
    {1994, 1994, of1993(44, 1)},
    {1995, 1995, of1993(43, 1)},
    {1996, 1996, {{15, 7'000}, {20, 12'000}, {25, 17'000}, {32, 47'000}, {40, 0}}},
    {1997, 1997, {{15, 7'000}, {20, 14'000}, {25, 21'000}, {32, 63'000}, {40, 0}}},
    {1998, 1998, {{15, 7'620}, {20, 15'250}, {25, 22'850}, {32, 68'550}, {40, 0}}},
    {1999, 2000, {{15, 8'500}, {20, 17'000}, {25, 26'000}, {32, 92'000}, {40, 0}}},
    {2001, 2005, {{15, 9'100}, {20, 18'200}, {25, 27'600}, {32, 0}}},
};
const Schedule kMonthlyOtherwise{{12, 10'100}, {19, 18'200}, {25, 27'600}, {32, 0}};

const ForYears<int> kCorporate[] = {
    {1993, 1994, 42}, {1995, 1995, 41}, {1996, 1997, 39}, {1998, 1999, 35}, {2000, 2003, 31}, {2004, 2004, 28},
    {2005, 2005, 26}, {2006, 2007, 24}, {2008, 2008, 21}, {2009, 2009, 20}, {2010, 2023, 19},
};

/// The limit of the two-rate rules: a multiple of the year's average monthly wage.
const ForYears<int> kTwoRateLimits[] = {
    {2021, 2021, 48 * 35'441}, {2022, 2022, 48 * 38'911}, {2023, 2023, 48 * 40'324}, {2024, 2024, 36 * 43'967},
};
const int kTwoRateLimitOtherwise = 36 * 46'557;
// clang-format on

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
    const Schedule schedule = ruleOf(kAnnual, year, Schedule());
    if (!schedule.empty()) {
        if (rateWanted)
            return Decimal(rateBy(schedule, rounded));
        return crownsUp(taxBy(schedule, rounded));
    }
    const Decimal bound = ruleOf(kTwoRateLimits, year, kTwoRateLimitOtherwise);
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
    return crownsUp(taxBy(ruleOf(kMonthly, year, kMonthlyOtherwise), rounded));
}

Value danprav(Decimal base, const QString& year, bool rateWanted)
{
    const int rate = ruleOf(kCorporate, year, 21);
    if (rateWanted)
        return Decimal(rate);
    if (base <= 0)
        return Decimal();
    return crownsUp(percent((base / 1000).floor() * 1000, rate));
}

} // namespace zepir
