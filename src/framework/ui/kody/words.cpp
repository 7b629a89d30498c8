#include "framework/ui/kody/words.h"

#include "framework/context/msg.h"
#include "platform/expr/added_functions.h"

#include <array>

namespace zepir {

namespace {

constexpr qint64 kLargest = 999'999'999'999;

struct Digits {
    int h = 0;
    int t = 0;
    int u = 0;
};

Digits digitsOf(const QString& group)
{
    const auto digit = [&](int position) {
        const QChar c = position < group.size() ? group[position] : QChar(' ');
        return c.isDigit() ? c.digitValue() : 0;
    };
    return {digit(0), digit(1), digit(2)};
}

/// The whole part of the absolute value, or nothing above the limit.
std::optional<qint64> wholeOf(Decimal number)
{
    const Decimal whole = number.abs().truncated(0);
    if (whole > Decimal(kLargest))
        return std::nullopt;
    return whole.toScaled(0);
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void tooLarge()
{
    msg::info("Příliš velké číslo pro zápis slovy!", "Zápis čísla slovy");
}

const std::array<const char*, 10> kCzechUnits{"",    "jedna", "dva",  "tři", "čtyři",
                                              "pět", "šest",  "sedm", "osm", "devět"};
const std::array<const char*, 10> kCzechTens{"",        "",        "dvacet",    "třicet",   "čtyřicet",
                                             "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"};
const std::array<const char*, 10> kCzechTeens{"deset",   "jedenáct", "dvanáct",  "třináct", "čtrnáct",
                                              "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct"};

const std::array<const char*, 10> kEnglishUnits{"",     "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};
const std::array<const char*, 10> kEnglishTens{"",      "",      "twenty",  "thirty", "fourty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};
const std::array<const char*, 10> kEnglishTeens{"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

} // namespace

QString stovky(const QString& group)
{
    const auto [h, t, u] = digitsOf(group);
    QString words;
    if (h == 1)
        words += "sto";
    else if (h == 2)
        words += "dvěstě";
    else if (h == 3 || h == 4)
        words += QString(kCzechUnits[h]) + "sta";
    else if (h >= 5)
        words += QString(kCzechUnits[h]) + "set";
    if (t == 1)
        words += kCzechTeens[u];
    else
        words += QString(kCzechTens[t]) + kCzechUnits[u];
    return words;
}

QString hundry(const QString& group)
{
    const auto [h, t, u] = digitsOf(group);
    QString words;
    if (h >= 1) {
        words += QString(kEnglishUnits[h]) + "hundred";
        if (t + u != 0)
            words += "and";
    }
    if (t == 1)
        words += kEnglishTeens[u];
    else
        words += QString(kEnglishTens[t]) + kEnglishUnits[u];
    return words;
}

std::optional<QString> czechWords(Decimal number)
{
    const auto whole = wholeOf(number);
    if (!whole)
        return std::nullopt;
    const QString digits = QString::number(*whole).rightJustified(12, ' ');
    struct Scale {
        const char* one;
        const char* few;
        const char* many;
    };
    static const std::array<Scale, 3> scales{
        {{"miliarda", "miliardy", "miliard"}, {"milion", "miliony", "milionů"}, {"tisíc", "tisíce", "tisíc"}}};
    QString words;
    for (int i = 0; i < 3; ++i) {
        const QString group = digits.mid(i * 3, 3);
        const int value = group.trimmed().toInt();
        if (value == 0)
            continue;
        if (value == 1) {
            words += scales[i].one;
            continue;
        }
        const auto [h, t, u] = digitsOf(group);
        words += stovky(group) + ((u >= 2 && u <= 4 && t != 1) ? scales[i].few : scales[i].many);
    }
    if (*whole % 1000 != 0)
        words += stovky(digits.right(3));
    if (words.isEmpty())
        words = "nula";
    // The gendered word for one before a bare scale word or hundred.
    if (words.startsWith("miliarda"))
        words = "jedna" + words;
    else if (words.startsWith("milion") || words.startsWith("tisíc"))
        words = "jeden" + words;
    else if (words.startsWith("sto"))
        words = "jedno" + words;
    return capitalised(words);
}

std::optional<QString> englishWords(Decimal number)
{
    const auto whole = wholeOf(number);
    if (!whole)
        return std::nullopt;
    const QString digits = QString::number(*whole).rightJustified(12, ' ');
    static const std::array<const char*, 3> scales{"billion", "million", "thousand"};
    QString words;
    for (int i = 0; i < 3; ++i) {
        const QString group = digits.mid(i * 3, 3);
        const int value = group.trimmed().toInt();
        if (value == 1)
            words += scales[i];
        else if (value != 0)
            words += hundry(group) + scales[i];
    }
    if (*whole % 1000 != 0)
        words += hundry(digits.right(3));
    if (words.isEmpty())
        words = "zero";
    for (const char* scale : scales)
        if (words.startsWith(scale)) {
            words = "One" + words;
            break;
        }
    return capitalised(words);
}

QString slovy(Decimal number)
{
    if (auto words = czechWords(number))
        return *words;
    tooLarge();
    return {};
}

QString saynumb(Decimal number)
{
    if (auto words = englishWords(number))
        return *words;
    tooLarge();
    return {};
}

QString reknimes(int month)
{
    static const std::array<const char*, 12> names{"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                                   "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
    return month >= 1 && month <= 12 ? QString(names[month - 1]) : QString(" ");
}

QString rekniden(int day)
{
    static const std::array<const char*, 7> names{"Neděle", "Pondělí", "Úterý", "Středa", "Čtvrtek", "Pátek", "Sobota"};
    return day >= 1 && day <= 7 ? QString(names[day - 1]) : QString(" ");
}

void registerWordFunctions()
{
    using Arguments = std::span<const Value>;
    addFunction("slovy", 1, 1, [](Arguments given) -> Value { return czechWords(as<Decimal>(given[0])).value_or(""); });
    addFunction("saynumb", 1, 1,
                [](Arguments given) -> Value { return englishWords(as<Decimal>(given[0])).value_or(""); });
    addFunction("reknimes", 1, 1, [](Arguments given) -> Value { return reknimes(as<Decimal>(given[0]).toInt()); });
    addFunction("rekniden", 1, 1, [](Arguments given) -> Value { return rekniden(as<Decimal>(given[0]).toInt()); });
}

} // namespace zepir
