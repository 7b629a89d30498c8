#include "platform/expr/operations.h"

#include "platform/core/error.h"

#include <utility>

namespace zepir::operations {
namespace {

/// Whole operands give a whole result as long as it fits.
template <class Operation>
Value arithmetic(const Value& left, const Value& right, Operation operation)
{
    const int* a = std::get_if<int>(&left);
    const int* b = std::get_if<int>(&right);
    if (!a || !b)
        return operation(as<Decimal>(left), as<Decimal>(right));
    const qint64 result = operation(qint64(*a), qint64(*b));
    return std::in_range<int>(result) ? Value(int(result)) : Value(Decimal(result));
}

bool isMoment(const Value& value)
{
    return typeOf(value) == ValueType::Date || typeOf(value) == ValueType::DateTime;
}

} // namespace

QStringView significantText(const Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    if (!text)
        throw Failure(kErrorTypeMismatch, "Hodnota je nesprávného typu.");
    QStringView view = *text;
    while (view.endsWith(u' '))
        view.chop(1);
    return view;
}

bool equal(const Value& left, const Value& right)
{
    if (typeOf(left) == ValueType::Text)
        return significantText(left) == significantText(right);
    return compare(left, right) == 0;
}

Value add(const Value& left, const Value& right)
{
    if (const auto* text = std::get_if<QString>(&left)) {
        const QString& other = as<QString>(right);
        if (text->size() + other.size() > kLongestText)
            throw Failure(kBadArgument, "Text ve výrazu je příliš dlouhý.");
        return QString(*text + other);
    }
    if (const auto* date = std::get_if<QDate>(&left))
        return date->addDays(as<int>(right));
    if (const auto* moment = std::get_if<DateTime>(&left))
        return moment->addSecs(as<int>(right));
    return arithmetic(left, right, std::plus());
}

Value subtract(const Value& left, const Value& right)
{
    if (!isMoment(left))
        return arithmetic(left, right, std::minus());
    if (!isMoment(right))
        return add(left, -as<Decimal>(right));
    if (isEmpty(left) || isEmpty(right))
        return 0;
    if (typeOf(left) == ValueType::Date && typeOf(right) == ValueType::Date)
        return int(as<QDate>(right).daysTo(as<QDate>(left)));
    return Decimal(as<DateTime>(right).secsTo(as<DateTime>(left)));
}

Value multiply(const Value& left, const Value& right)
{
    return arithmetic(left, right, std::multiplies());
}

Value divide(const Value& left, const Value& right)
{
    return as<Decimal>(left) / as<Decimal>(right);
}

} // namespace zepir::operations
