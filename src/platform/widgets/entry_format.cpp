#include "platform/widgets/entry_format.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace zepir {
namespace {

/// Nine digits always fit an `int`.
constexpr int kIntegerDigits = 9;
constexpr int kNumberDigits = 12;
constexpr int kDateWidth = 10;
constexpr int kMomentWidth = 19;

bool matches(const QString& text, const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString(pattern))).match(text).hasMatch();
}

/// The points may be typed or left out; the comma of the numeric keypad serves as one.
std::optional<QString> typedDate(QString text)
{
    text.replace(u',', u'.');
    if (const auto dotted = Mask("99.99.9999").fit(text); dotted && matches(text, R"(\d{3,8}|\d\d\.\d{3})"))
        return dotted;
    return matches(text, R"([\d.]{0,10})") ? std::optional(text) : std::nullopt;
}

/// The text of a number as the box reads it: without the blanks between thousands, with the comma for the point.
QString numberText(const QString& text)
{
    return QString(text).remove(u' ').replace(u'.', u',');
}

template <class T>
std::optional<Value> asValue(const std::optional<T>& parsed)
{
    return parsed ? std::optional<Value>(*parsed) : std::nullopt;
}

QString placesRoom(int decimals)
{
    return decimals == 0 ? QString("Pole pojme jen celé číslo.")
                         : "Pole pojme nejvýše " +
                               czechCount(decimals, "desetinné místo", "desetinná místa", "desetinných míst") + ".";
}

QString digitsRoom(int digits, int decimals)
{
    return "Pole pojme nejvýše " + czechCount(digits, "číslici", "číslice", "číslic") +
           (decimals > 0 ? " před desetinnou čárkou." : ".");
}

} // namespace

int EntryFormat::width() const
{
    switch (type_) {
    case ValueType::Text:
        return mask.isEmpty() || (maxLength > 0 && maxLength < mask.length()) ? maxLength : mask.length();
    case ValueType::Date:
        return kDateWidth;
    case ValueType::DateTime:
        return kMomentWidth;
    default:
        return numberMask().length();
    }
}

Mask EntryFormat::numberMask(const Decimal& number) const
{
    if (!mask.isEmpty())
        return mask;
    if (type_ == ValueType::Integer)
        return Mask::ofNumber(kIntegerDigits, 0);
    const int places = std::max(2, int(number.toString().section(u'.', 1).size()));
    return Mask::ofNumber(kNumberDigits + 1 + places, places);
}

QString EntryFormat::shown(const Value& value, bool groupThousands) const
{
    if (!isNumber())
        return edited(value);
    const Mask number = numberMask(as<Decimal>(value));
    return (groupThousands ? number : number.withoutGroups()).format(as<Decimal>(value));
}

QString EntryFormat::edited(const Value& value) const
{
    if (isNumber())
        return as<Decimal>(value).toCzech(numberMask(as<Decimal>(value)).decimals());
    return isText() ? rtrim(as<QString>(value)) : toDisplay(value);
}

std::optional<QString> EntryFormat::typed(const QString& text) const
{
    if (isText())
        return typedText(text);
    if (isNumber())
        return typedNumber(text);
    if (type_ == ValueType::Date)
        return typedDate(text);
    return matches(text, R"([\d.: ]{0,19})") ? std::optional(text) : std::nullopt;
}

std::optional<QString> EntryFormat::fittedText(const QString& text) const
{
    if (!inRepertoire(text) || (vatRate && !matches(text, R"([\d ]{0,3}([.,]\d{0,2})?)")))
        return std::nullopt;
    return mask.fit(upperCase ? text.toUpper() : text);
}

std::optional<QString> EntryFormat::typedText(const QString& text) const
{
    const std::optional<QString> fitted = fittedText(text);
    if (fitted && maxLength > 0 && fitted->size() > maxLength)
        return std::nullopt;
    return fitted;
}

int EntryFormat::overflow(const QString& text) const
{
    if (!isText() || maxLength <= 0)
        return 0;
    const std::optional<QString> fitted = fittedText(text);
    return fitted ? int(std::max<qsizetype>(fitted->size() - maxLength, 0)) : 0;
}

std::pair<int, int> EntryFormat::numberPlaces(const Decimal& held) const
{
    const Mask limits = numberMask(held);
    if (type_ == ValueType::Integer)
        return {std::min(limits.integerDigits(), kIntegerDigits), 0};
    return {limits.integerDigits(), limits.decimals()};
}

std::optional<QString> EntryFormat::typedNumber(const QString& text) const
{
    const QString number = numberText(text);
    const auto [digits, decimals] = numberPlaces();
    if (keepsWhole)
        return matches(number, R"(-?\d*(,\d*)?)") ? std::optional(number) : std::nullopt;
    const bool fits = matches(number, decimals > 0 ? R"(-?\d*(,\d*)?)" : R"(-?\d*)") &&
                      number.section(u',', 0, 0).size() <= digits && number.section(u',', 1).size() <= decimals;
    return fits ? std::optional(number) : std::nullopt;
}

QString EntryFormat::numberFault(const QString& text) const
{
    if (!isNumber() || typedNumber(text))
        return {};
    const QString number = numberText(text);
    const auto [digits, decimals] = numberPlaces();
    if (!matches(number, R"(-?\d*(,\d*)?)"))
        return "Do pole lze zapsat jen číslo.";
    if (number.section(u',', 1).size() > decimals)
        return placesRoom(decimals);
    return digitsRoom(digits, decimals);
}

QString EntryFormat::excessFault(const QString& text, const Decimal& held) const
{
    const QString number = numberText(text);
    if (!isNumber() || !matches(number, R"(-?\d*(,\d*)?)"))
        return {};
    const auto [digits, decimals] = numberPlaces(held);
    const QString fraction = QString(number.section(u',', 1)).remove(QRegularExpression("0+$"));
    const QString whole = QString(number.section(u',', 0, 0)).remove(QRegularExpression("^-?0*"));
    QString has;
    QString room;
    if (fraction.size() > decimals) {
        has = czechCount(int(fraction.size()), "desetinné místo", "desetinná místa", "desetinných míst");
        room = placesRoom(decimals);
    } else if (whole.size() > digits) {
        has = czechCount(int(whole.size()), "číslici", "číslice", "číslic") +
              (decimals > 0 ? " před desetinnou čárkou" : "");
        room = digitsRoom(digits, decimals);
    } else {
        return {};
    }
    return "Zapsané číslo má " + has + ". " + room + " Takové číslo nelze uložit, opravte je.";
}

std::optional<Value> EntryFormat::read(const QString& text) const
{
    if (isText())
        return readText(text);
    if (type_ == ValueType::Date)
        return asValue(parseDate(text));
    if (type_ == ValueType::DateTime)
        return asValue(parseDateTime(text));

    if (digitsOnly(text).isEmpty())
        return emptyValue(type_);
    const std::optional<Decimal> number = Decimal::parse(text);
    if (!number || (type_ == ValueType::Integer && !number->fits(kIntegerDigits, 0)))
        return std::nullopt;
    return converted(*number, type_);
}

QString EntryFormat::readText(const QString& text) const
{
    if (!vatRate || isBlank(text))
        return rtrim(text);
    const Decimal rate = Decimal::parse(text).value_or(0).rounded(1);
    return rate.isZero() ? " 0" : rate.toString(1).rightJustified(4);
}

} // namespace zepir
