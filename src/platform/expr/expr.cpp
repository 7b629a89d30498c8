#include "platform/expr/expr.h"

#include <utility>

namespace zepir {

struct Expr::Node {
    Op op = Op::Constant;
    std::vector<Expr> operands = {};
    Value value = true;
    QString alias = {};
    QString name = {};
    Fn function = Fn::Iif;
};

Expr::Expr(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Expr::Expr()
{
    static const Expr always{Node{}};
    node_ = always.node_;
}

Expr::Expr(const FieldRef& field)
    : Expr(Node{.op = Op::Field, .alias = QString::fromUtf8(field.table), .name = QString::fromUtf8(field.name)})
{
}

Expr Expr::constant(Value value)
{
    return Expr(Node{.value = std::move(value)});
}

Expr Expr::field(QString name)
{
    return field({}, std::move(name));
}

Expr Expr::field(QString alias, QString name)
{
    return Expr(Node{.op = Op::Field, .alias = std::move(alias), .name = std::move(name)});
}

Expr Expr::call(Fn function, std::vector<Expr> arguments)
{
    return Expr(Node{.op = Op::Call, .operands = std::move(arguments), .function = function});
}

Expr Expr::unary(Op op, Expr operand)
{
    return Expr(Node{.op = op, .operands = {std::move(operand)}});
}

Expr Expr::binary(Op op, Expr left, Expr right)
{
    if (op != Op::And && op != Op::Or)
        return Expr(Node{.op = op, .operands = {std::move(left), std::move(right)}});
    if (op == Op::And && (left.isAlwaysTrue() || right.isAlwaysTrue()))
        return left.isAlwaysTrue() ? right : left;

    Node node{.op = op};
    for (const Expr& side : {left, right}) {
        if (side.op() == op)
            node.operands.insert(node.operands.end(), side.operands().begin(), side.operands().end());
        else
            node.operands.push_back(side);
    }
    return Expr(std::move(node));
}

Op Expr::op() const
{
    return node_->op;
}

const std::vector<Expr>& Expr::operands() const
{
    return node_->operands;
}

const Value& Expr::value() const
{
    return node_->value;
}

const QString& Expr::alias() const
{
    return node_->alias;
}

const QString& Expr::name() const
{
    return node_->name;
}

Fn Expr::function() const
{
    return node_->function;
}

bool Expr::isAlwaysTrue() const
{
    const bool* truth = std::get_if<bool>(&node_->value);
    return op() == Op::Constant && truth && *truth;
}

std::vector<Expr> conjuncts(const Expr& condition)
{
    if (condition.isAlwaysTrue())
        return {};
    return condition.op() == Op::And ? condition.operands() : std::vector<Expr>{condition};
}

std::vector<Expr> fieldsOf(const Expr& expression)
{
    if (expression.op() == Op::Field)
        return {expression};
    std::vector<Expr> fields;
    for (const Expr& operand : expression.operands()) {
        const std::vector<Expr> inner = fieldsOf(operand);
        fields.insert(fields.end(), inner.begin(), inner.end());
    }
    return fields;
}

Expr inList(const Expr& subject, const std::vector<Value>& values)
{
    std::vector<Expr> arguments{subject};
    for (const Value& value : values)
        arguments.push_back(Expr::constant(value));
    return Expr::call(Fn::InList, std::move(arguments));
}

Expr startsWith(const Expr& subject, const QString& prefix)
{
    return Expr::call(Fn::StartsWith, {subject, Expr::constant(prefix)});
}

Expr contains(const Expr& subject, const QString& part)
{
    return Expr::call(Fn::Contains, {subject, Expr::constant(part)});
}

Expr matches(const Expr& subject, const Expr& pattern, QChar joker)
{
    return Expr::call(Fn::Matches, {subject, pattern, Expr::constant(QString(joker))});
}

Expr isBlank(const Expr& subject)
{
    return Expr::call(Fn::Empty, {subject});
}

} // namespace zepir
