#include "platform/expr/functions.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/error.h"
#include "platform/core/no_case.h"
#include "platform/core/postcode.h"
#include "platform/core/text.h"
#include "platform/expr/added_functions.h"
#include "platform/expr/operations.h"

#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <limits>

namespace zepir {
namespace {

using namespace operations;
using Args = std::span<const Value>;

constexpr int kAny = std::numeric_limits<int>::max();

QString text(const Value& value)
{
    return as<QString>(value);
}

int checkedLength(qint64 length)
{
    if (length > kLongestText)
        throw Failure(kBadArgument, "Text ve výrazu je příliš dlouhý.");
    return int(std::max<qint64>(length, 0));
}

int count(const Value& value)
{
    return std::max(as<int>(value), 0);
}

int optionalInt(Args a, size_t index, int fallback)
{
    return index < a.size() ? as<int>(a[index]) : fallback;
}

bool less(const Value& a, const Value& b)
{
    return compare(a, b) < 0;
}

Value pad(Args a, int leftHalves)
{
    const QString content = toDisplay(a[0]);
    const int width = checkedLength(count(a[1]));
    const QChar fill = a.size() > 2 ? (text(a[2]) + ' ').front() : u' ';
    const int before = std::max(width - int(content.size()), 0) * leftHalves / 2;
    return padr(QString(before, fill) + content, width, fill);
}

Value join(Args a)
{
    QStringList parts;
    for (const Value& part : a.subspan(1))
        parts << toDisplay(part);
    return joinFilled(parts, text(a[0]));
}

Value strtran(Args a)
{
    QString content = text(a[0]);
    const QString old = text(a[1]);
    const QString replacement = text(a[2]);
    if (old.isEmpty())
        return content;
    if (replacement.size() > old.size())
        checkedLength(content.count(old) * (replacement.size() - old.size()));
    return content.replace(old, replacement);
}

/// The pattern's joker stands for any one character; all else must agree, letter case included. Trailing blanks of
/// both sides do not count.
Value matches(Args a)
{
    const QString subject = rtrim(text(a[0]));
    const QString pattern = rtrim(text(a[1]));
    const QString joker = text(a[2]);
    if (subject.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool any = joker.size() == 1 && pattern[i] == joker[0];
        if (!any && pattern[i] != subject[i])
            return false;
    }
    return true;
}

Value str(Args a)
{
    const int places = std::clamp(optionalInt(a, 2, 0), 0, Decimal::kPlaces);
    return as<Decimal>(a[0]).toCzech(places).rightJustified(checkedLength(optionalInt(a, 1, 0)));
}

Value val(Args a)
{
    static const QRegularExpression leadingNumber(R"(^\s*-?\d+([.,]\d+)?)");
    return Decimal::parse(leadingNumber.match(text(a[0])).captured()).value_or(0);
}

Value mod(Args a)
{
    const Decimal dividend = as<Decimal>(a[0]);
    const Decimal divisor = as<Decimal>(a[1]);
    return dividend - (dividend / divisor).floor() * divisor;
}

Value date(Args a)
{
    if (a.empty())
        return Clock::today();
    return QDate(as<int>(a[0]), optionalInt(a, 1, 1), optionalInt(a, 2, 1));
}

Value timeOfDay(Args a)
{
    const DateTime moment = a.empty() ? Clock::now() : as<DateTime>(a[0]);
    return moment.isNull() ? QString() : moment.time().toString("HH:mm:ss");
}

// clang-format off
const Function kFunctions[] = {
    {Fn::Iif, "iif", 3, 3, [](Args a) { return as<bool>(a[0]) ? a[1] : a[2]; }},
    {Fn::Empty, "empty", 1, 1, [](Args a) -> Value { return isEmpty(a[0]); }},
    {Fn::Evl, "evl", 2, 2, [](Args a) { return isEmpty(a[0]) ? a[1] : a[0]; }},
    {Fn::Between, "between", 3, 3, [](Args a) -> Value { return !less(a[0], a[1]) && !less(a[2], a[0]); }},
    {Fn::InList, "inlist", 1, kAny, [](Args a) -> Value {
        return std::ranges::any_of(a.subspan(1), [&](const Value& item) { return equal(a[0], item); });
    }},
    {Fn::Min, "min", 2, kAny, [](Args a) { return *std::ranges::min_element(a, less); }},
    {Fn::Max, "max", 2, kAny, [](Args a) { return *std::ranges::max_element(a, less); }},
    {Fn::Text, "text", 1, 2, [](Args a) -> Value {
        return toDisplay(a[0], std::min(optionalInt(a, 1, -1), Decimal::kPlaces));
    }},

    {Fn::Trim, "trim", 1, 1, [](Args a) -> Value { return rtrim(text(a[0])); }},
    {Fn::LTrim, "ltrim", 1, 1, [](Args a) -> Value { return ltrim(text(a[0])); }},
    {Fn::AllTrim, "alltrim", 1, 1, [](Args a) -> Value { return text(a[0]).trimmed(); }},
    {Fn::Chr, "chr", 1, 1, [](Args a) -> Value { return decode(QByteArray(1, char(as<Decimal>(a[0]).toInt()))); }},
    {Fn::Upper, "upper", 1, 1, [](Args a) -> Value { return text(a[0]).toUpper(); }},
    {Fn::Lower, "lower", 1, 1, [](Args a) -> Value { return text(a[0]).toLower(); }},
    {Fn::Len, "len", 1, 1, [](Args a) -> Value { return int(text(a[0]).size()); }},
    {Fn::Left, "left", 2, 2, [](Args a) -> Value { return text(a[0]).left(count(a[1])); }},
    {Fn::Right, "right", 2, 2, [](Args a) -> Value { return text(a[0]).right(count(a[1])); }},
    {Fn::Substr, "substr", 2, 3, [](Args a) -> Value {
        return text(a[0]).mid(std::max(as<int>(a[1]), 1) - 1, a.size() > 2 ? count(a[2]) : -1);
    }},
    {Fn::PadL, "padl", 2, 3, [](Args a) { return pad(a, 2); }},
    {Fn::PadR, "padr", 2, 3, [](Args a) { return pad(a, 0); }},
    {Fn::PadC, "padc", 2, 3, [](Args a) { return pad(a, 1); }},
    {Fn::Replicate, "replicate", 2, 2, [](Args a) -> Value {
        checkedLength(text(a[0]).size() * count(a[1]));
        return text(a[0]).repeated(count(a[1]));
    }},
    {Fn::StrTran, "strtran", 3, 3, strtran},
    {Fn::At, "at", 2, 2, [](Args a) -> Value { return int(text(a[1]).indexOf(text(a[0])) + 1); }},
    {Fn::StartsWith, "startswith", 2, 2, [](Args a) -> Value {
        return text(a[0]).startsWith(text(a[1]), Qt::CaseInsensitive);
    }},
    {Fn::Contains, "contains", 2, 2, [](Args a) -> Value {
        return text(a[0]).contains(text(a[1]), Qt::CaseInsensitive);
    }},
    {Fn::Matches, "matches", 3, 3, matches},
    {Fn::Join, "join", 2, kAny, join},
    {Fn::Psc, "psc", 1, 2, [](Args a) -> Value {
        return postcodeWritten(text(a[0]).trimmed(), a.size() > 1 ? text(a[1]) : QString("CZ"));
    }},

    {Fn::Str, "str", 1, 3, str},
    {Fn::Val, "val", 1, 1, val},
    {Fn::Round, "round", 1, 2, [](Args a) -> Value {
        return as<Decimal>(a[0]).rounded(std::clamp(optionalInt(a, 1, 0), -Decimal::kPlaces, Decimal::kPlaces));
    }},
    {Fn::Int, "int", 1, 1, [](Args a) -> Value { return as<Decimal>(a[0]).truncated(); }},
    {Fn::Abs, "abs", 1, 1, [](Args a) -> Value { return as<Decimal>(a[0]).abs(); }},
    {Fn::Mod, "mod", 2, 2, mod},

    {Fn::Date, "date", 0, 3, date},
    {Fn::DateTime, "datetime", 0, 0, [](Args) -> Value { return Clock::now(); }},
    {Fn::Year, "year", 1, 1, [](Args a) -> Value { return as<QDate>(a[0]).year(); }},
    {Fn::Month, "month", 1, 1, [](Args a) -> Value { return as<QDate>(a[0]).month(); }},
    {Fn::Day, "day", 1, 1, [](Args a) -> Value { return as<QDate>(a[0]).day(); }},
    {Fn::Dow, "dow", 1, 1, [](Args a) -> Value { return as<QDate>(a[0]).dayOfWeek(); }},
    {Fn::GoMonth, "gomonth", 2, 2, [](Args a) -> Value { return as<QDate>(a[0]).addMonths(as<int>(a[1])); }},
    {Fn::Dtoc, "dtoc", 1, 1, [](Args a) -> Value { return dtoc(as<QDate>(a[0])); }},
    {Fn::Dtos, "dtos", 1, 1, [](Args a) -> Value { return dtos(as<QDate>(a[0])); }},
    {Fn::Ttoc, "ttoc", 1, 1, [](Args a) -> Value { return ttoc(as<DateTime>(a[0])); }},
    {Fn::Ttod, "ttod", 1, 1, [](Args a) -> Value { return as<QDate>(a[0]); }},
    {Fn::Time, "time", 0, 1, timeOfDay},
};
// clang-format on

/// The built-in functions, then the added ones, which stay in place as the list grows.
std::deque<Function>& functions()
{
    static std::deque<Function> all(std::begin(kFunctions), std::end(kFunctions));
    return all;
}

} // namespace

const Function& functionOf(Fn id)
{
    return *std::ranges::find(functions(), id, &Function::id);
}

std::optional<Fn> findFunction(const QString& name)
{
    const auto found = std::ranges::find_if(functions(), [&](const Function& f) { return equalsNoCase(name, f.name); });
    return found == functions().end() ? std::nullopt : std::optional(found->id);
}

void addFunction(const char* name, int minArguments, int maxArguments, Value (*apply)(std::span<const Value>))
{
    if (!findFunction(name))
        functions().push_back({Fn(functions().size()), name, minArguments, maxArguments, apply});
}

} // namespace zepir
