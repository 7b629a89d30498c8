#include "sibling/lookup/pick_values.h"

namespace zepir::sibling {

Value PickValues::value(const QString& name) const
{
    const auto found = transfer_.row.find(name);
    return found == transfer_.row.end() ? Value() : found->second;
}

QString PickValues::text(const QString& name) const
{
    const auto found = transfer_.row.find(name);
    if (found == transfer_.row.end())
        return {};
    return typeOf(found->second) == ValueType::Text ? as<QString>(found->second) : toDisplay(found->second);
}

Decimal PickValues::number(const QString& name) const
{
    const auto found = transfer_.row.find(name);
    if (found == transfer_.row.end())
        return {};
    const ValueType type = typeOf(found->second);
    if (isNumeric(type))
        return as<Decimal>(found->second);
    if (type == ValueType::Text)
        return Decimal::parse(as<QString>(found->second).trimmed().replace(',', '.')).value_or(Decimal());
    return {};
}

bool PickValues::flag(const QString& name) const
{
    const auto found = transfer_.row.find(name);
    return found != transfer_.row.end() && typeOf(found->second) == ValueType::Logical && as<bool>(found->second);
}

std::optional<Expr> PickValues::condition(const QString& name) const
{
    const auto found = transfer_.conditions.find(name);
    if (found == transfer_.conditions.end() || found->second.isAlwaysTrue())
        return std::nullopt;
    return found->second;
}

void PickValues::write(const QString& name, const Value& value)
{
    // A number keeps the kind that the caller gave it.
    if (const auto found = transfer_.row.find(name); found != transfer_.row.end())
        found->second = isNumeric(typeOf(found->second)) && isNumeric(typeOf(value))
                            ? converted(value, typeOf(found->second))
                            : value;
}

bool beginsWith(const QString& value, const QString& literal)
{
    return value.left(literal.size()) == literal;
}

} // namespace zepir::sibling
