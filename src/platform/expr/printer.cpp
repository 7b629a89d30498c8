#include "platform/expr/printer.h"

#include "platform/expr/scope.h"

#include <QStringList>

namespace zepir {
namespace {

struct Spelling {
    const char* sign;
    int rank; // higher binds tighter
};

constexpr int kComparisonRank = 4;

Spelling spellingOf(Op op)
{
    switch (op) {
    case Op::Or:
        return {" or ", 1};
    case Op::And:
        return {" and ", 2};
    case Op::Not:
        return {"not ", 3};
    case Op::Equal:
        return {" = ", kComparisonRank};
    case Op::NotEqual:
        return {" <> ", kComparisonRank};
    case Op::Less:
        return {" < ", kComparisonRank};
    case Op::LessEqual:
        return {" <= ", kComparisonRank};
    case Op::Greater:
        return {" > ", kComparisonRank};
    case Op::GreaterEqual:
        return {" >= ", kComparisonRank};
    case Op::Add:
        return {" + ", 5};
    case Op::Subtract:
        return {" - ", 5};
    case Op::Multiply:
        return {" * ", 6};
    case Op::Divide:
        return {" / ", 6};
    case Op::Negate:
        return {"-", 7};
    default:
        return {"", 8};
    }
}

QString literal(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return '"' + QString(*text).replace("\"", "\"\"") + '"';
    if (const auto* truth = std::get_if<bool>(&value))
        return *truth ? "true" : "false";
    if (const auto* date = std::get_if<QDate>(&value))
        return '{' + date->toString(Qt::ISODate) + '}';
    if (const auto* moment = std::get_if<DateTime>(&value))
        return isEmpty(value)
                   ? "{:}"
                   : '{' + moment->date().toString(Qt::ISODate) + ' ' + moment->time().toString("HH:mm:ss") + '}';
    return as<Decimal>(value).toString();
}

QString operandText(const Expr& operand, int leastRank)
{
    return spellingOf(operand.op()).rank < leastRank ? '(' + toText(operand) + ')' : toText(operand);
}

} // namespace

QString toText(const Expr& expression)
{
    const auto [sign, rank] = spellingOf(expression.op());
    QStringList parts;
    switch (expression.op()) {
    case Op::Constant:
        return literal(expression.value());
    case Op::Field:
        return qualifiedName(expression.alias(), expression.name());
    case Op::Call:
        for (const Expr& argument : expression.operands())
            parts << toText(argument);
        return functionOf(expression.function()).name + ('(' + parts.join(", ") + ')');
    case Op::Not:
    case Op::Negate: {
        const Expr& operand = expression.operands().front();
        // "-0" would read back as the number itself, and the sign would be lost; a blank keeps it without
        // the nesting that brackets would add.
        const bool isZero =
            operand.op() == Op::Constant &&
            (std::holds_alternative<int>(operand.value()) || std::holds_alternative<Decimal>(operand.value())) &&
            as<Decimal>(operand.value()).isZero();
        return sign + (expression.op() == Op::Negate && isZero ? ' ' + toText(operand) : operandText(operand, rank));
    }
    default:
        // Operators group from the left, and comparisons do not group at all.
        for (const Expr& operand : expression.operands())
            parts << operandText(operand, parts.isEmpty() && rank != kComparisonRank ? rank : rank + 1);
        return parts.join(sign);
    }
}

} // namespace zepir
