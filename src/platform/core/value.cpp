#include "platform/core/value.h"

#include "platform/core/collation.h"
#include "platform/core/error.h"
#include "platform/core/overloaded.h"
#include "platform/core/text.h"

#include <algorithm>

namespace zepir {

Value emptyValue(ValueType type)
{
    static const Value kEmpty[] = {QString(), 0, Decimal(), false, QDate(), DateTime(), QByteArray()};
    return kEmpty[int(type)];
}

bool isEmpty(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return isBlank(*text);
    return value == emptyValue(typeOf(value));
}

Value converted(const Value& value, ValueType type)
{
    const ValueType from = typeOf(value);
    if (from == type)
        return value;
    if (from == ValueType::Integer && type == ValueType::Number)
        return Decimal(std::get<int>(value));
    if (from == ValueType::Number && type == ValueType::Integer)
        return std::get<Decimal>(value).rounded().toInt();
    if (from == ValueType::Date && type == ValueType::DateTime)
        return DateTime(std::get<QDate>(value));
    if (from == ValueType::DateTime && type == ValueType::Date)
        return std::get<DateTime>(value).date();
    throw Failure(kErrorTypeMismatch, "Hodnota je nesprávného typu.");
}

int compare(const Value& a, const Value& b)
{
    if (a.index() != b.index()) {
        // Of two types of one kind, the later is the finer.
        const ValueType finer = std::max(typeOf(a), typeOf(b));
        return compare(converted(a, finer), converted(b, finer));
    }
    if (const auto* text = std::get_if<QString>(&a))
        return compareCzech(*text, std::get<QString>(b));
    return a < b ? -1 : int(b < a);
}

QString toDisplay(const Value& value, int places)
{
    return std::visit(Overloaded{
                          [](const QString& text) { return text; },
                          [](int number) { return QString::number(number); },
                          [&](Decimal number) { return number.toCzech(places); },
                          [](bool yes) { return QString(yes ? "Ano" : "Ne"); },
                          [](QDate date) { return dtoc(date); },
                          [](DateTime moment) { return ttoc(moment); },
                          [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); },
                      },
                      value);
}

} // namespace zepir
