#include "framework/ui/dialogs/calculator.h"

#include "platform/core/error.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zepir {
namespace {

constexpr int kDigits = 16;
constexpr int kResultPlaces = 8;

Decimal getval(const QString& text)
{
    return Decimal::parse(text).value_or(0);
}

double approximate(QString text)
{
    return text.replace(u',', u'.').toDouble();
}

QString withoutTrailingZeros(QString fraction)
{
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction;
}

/// A reciprocal or a root, in the fifteen digits that can be trusted.
QString textOf(double number)
{
    if (!std::isfinite(number))
        throw Failure(kErrorNumericOverflow, "Výsledek není číslo.");
    const int wholeDigits = std::abs(number) < 1 ? 0 : int(std::log10(std::abs(number))) + 1;
    const QString text = QString::number(number, 'f', std::max(0, 15 - wholeDigits));
    const QString fraction = withoutTrailingZeros(text.section(u'.', 1));
    return text.section(u'.', 0, 0) + (fraction.isEmpty() ? "" : u',' + fraction);
}

/// As the display shows it: grouped, with two places at least. Nothing when it has too many whole digits.
std::optional<QString> formatted(QString text, bool strip)
{
    text.replace(u'.', u',');
    const QString sign = text.startsWith(u'-') ? "-" : "";
    const Decimal whole = getval(text.section(u',', 0, 0)).abs();
    const QString fraction = strip ? withoutTrailingZeros(text.section(u',', 1)) : text.section(u',', 1);
    const int width = int(sign.size() + (whole.isZero() ? 0 : whole.toString().size()));
    if (width > kDigits)
        return {};
    const int places = std::min(int(fraction.size()), kDigits - width);
    if (places > Decimal::kPlaces)
        return sign + whole.toGrouped() + u',' + fraction.left(places);
    return getval(text).toGrouped(places == 0 && width > kDigits - 2 ? 0 : std::max(places, 2));
}

Decimal calc(Decimal left, Decimal right, const QString& operation)
{
    if (operation == "+")
        return left + right;
    if (operation == "-")
        return left - right;
    return operation == "×" ? left * right : left / right;
}

} // namespace

bool Calculator::typechar(const QString& key)
{
    if (key.size() == 1 && key[0].isDigit())
        return typeDigit(key);
    if (key == ".")
        return typePoint();
    try {
        if (key.size() == 1 && QString("+-×÷=").contains(key))
            operate(key);
        else if (key.startsWith(u'M'))
            useMemory(key);
        else
            edit(key);
    } catch (const Failure&) {
        operand0 = "0";
        shown_.disp = "Error";
    }
    return true;
}

Decimal Calculator::shortValue() const
{
    constexpr int kWidth = 12;
    const int whole = int(value_.abs().truncated().toString().size()) + (value_ < 0);
    return value_.rounded(std::max(0, kWidth - whole - 1));
}

bool Calculator::typeDigit(const QString& digit)
{
    if (std::exchange(resetflag, false) || operand0 == "0")
        operand0.clear();
    if (std::ranges::count_if(operand0, [](QChar c) { return c.isDigit() || c == u'-'; }) >= kDigits)
        return false;
    operand0 += digit;
    display();
    return true;
}

bool Calculator::typePoint()
{
    if (std::exchange(resetflag, false))
        operand0 = "0";
    if (operand0.contains(u'.') || operand0.contains(u','))
        return false;
    operand0 += u'.';
    display();
    return true;
}

void Calculator::operate(const QString& key)
{
    if (operator_ != "=")
        operand0 = calc(getval(operand1), getval(operand0), operator_).toCzech(kResultPlaces);
    operand1 = operand0;
    operator_ = key;
    resetflag = true;
    display();
}

void Calculator::useMemory(const QString& key)
{
    if (key == "MS")
        memvalue = operand0;
    else if (key == "MC")
        memvalue.clear();
    else if (key == "MR")
        operand0 = memvalue;
    else
        memvalue = calc(getval(memvalue), getval(operand0), key.mid(1)).toCzech();
    display();
    resetflag = true;
}

void Calculator::edit(const QString& key)
{
    if (key == "←") {
        operand0.chop(operand0.endsWith(u'.') ? 2 : 1);
    } else if (key == "+/-" && approximate(operand0) != 0) {
        operand0 = operand0.startsWith(u'-') ? operand0.mid(1) : u'-' + operand0;
    } else if (key == "1/×") {
        operand0 = textOf(1 / approximate(operand0));
    } else if (key == "√") {
        operand0 = textOf(std::sqrt(approximate(operand0)));
    } else if (key == "%") {
        operand0 = (getval(operand1) * getval(operand0) / 100).toCzech();
    } else if (key == "CE") {
        operand0.clear();
    } else if (key == "C") {
        operand0 = operand1 = {};
        operator_ = "=";
    }
    display();
    resetflag |= key == "%";
}

void Calculator::display()
{
    shown_.operand = formatted(operand1, true).value_or(shown_.operand);
    if (const auto entry = formatted(operand0, resetflag)) {
        shown_.disp = *entry;
        value_ = getval(operand0);
    }
    if (const auto memory = formatted(memvalue, true))
        shown_.memory = "M   " + *memory;
    shown_.oper = operator_;
}

} // namespace zepir
