#include "platform/expr/evaluator.h"

#include "platform/expr/operations.h"

#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace zepir {
namespace {

using namespace operations;
using Step = std::function<Value(const ExprRow*)>;

Step bindField(const Expr& field, const Scope& scope)
{
    const QString name = qualifiedName(field.alias(), field.name());
    if (const int column = scope.columnOf(field.alias(), field.name()); column >= 0) {
        return [column, name](const ExprRow* row) {
            if (!row)
                throw Failure(kUnknownName, QString("Pole „%1“ nelze číst bez záznamu.").arg(name));
            return row->valueAt(column);
        };
    }
    if (Scope::Reader reader = scope.readerOf(field.alias(), field.name()))
        return [reader = std::move(reader)](const ExprRow*) { return reader(); };
    throw Failure(kUnknownName, QString("Výraz obsahuje neznámé jméno „%1“.").arg(name));
}

template <class Operation>
Step bindBinary(const Expr& expression, std::vector<Step>& steps, Operation operation)
{
    // The usual case; it spares a call and a copy on every row.
    if (const Expr& right = expression.operands()[1]; right.op() == Op::Constant) {
        return [left = std::move(steps[0]), constant = right.value(), operation](const ExprRow* row) {
            return Value(operation(left(row), constant));
        };
    }
    return [left = std::move(steps[0]), right = std::move(steps[1]), operation](const ExprRow* row) {
        return Value(operation(left(row), right(row)));
    };
}

template <class Relation>
Step bindOrder(const Expr& expression, std::vector<Step>& steps)
{
    return bindBinary(expression, steps, [](const Value& a, const Value& b) { return Relation()(compare(a, b), 0); });
}

/// `decisive` is the operand's value that settles the whole: true for `or`, false for `and`.
Step bindLogical(std::vector<Step> steps, bool decisive)
{
    return [steps = std::move(steps), decisive](const ExprRow* row) {
        const bool settled =
            std::ranges::any_of(steps, [&](const Step& step) { return as<bool>(step(row)) == decisive; });
        return Value(settled == decisive);
    };
}

bool isListOfConstants(const Expr& call)
{
    return std::all_of(call.operands().begin() + 1, call.operands().end(),
                       [](const Expr& e) { return e.op() == Op::Constant; });
}

Step bindSortedList(const Expr& call, Step subject)
{
    const auto less = [](const Value& a, const Value& b) {
        return typeOf(a) == ValueType::Text ? significantText(a) < significantText(b) : compare(a, b) < 0;
    };
    std::vector<Value> values;
    for (const Expr& item : std::span(call.operands()).subspan(1))
        values.push_back(item.value());
    std::sort(values.begin(), values.end(), less);
    return [subject = std::move(subject), values = std::move(values), less](const ExprRow* row) {
        return Value(std::binary_search(values.begin(), values.end(), subject(row), less));
    };
}

Step bindCall(const Expr& call, std::vector<Step> steps)
{
    const Function& function = functionOf(call.function());
    if (std::ssize(steps) < function.minArguments || std::ssize(steps) > function.maxArguments)
        throw Failure(kBadArgument, QString("Chybný počet argumentů funkce %1.").arg(function.name));
    if (function.id == Fn::Iif)
        return [steps = std::move(steps)](const ExprRow* row) { return steps[as<bool>(steps[0](row)) ? 1 : 2](row); };
    if (function.id == Fn::InList && isListOfConstants(call))
        return bindSortedList(call, std::move(steps[0]));
    return [steps = std::move(steps), apply = function.apply](const ExprRow* row) {
        QVarLengthArray<Value, 4> arguments;
        for (const Step& step : steps)
            arguments.push_back(step(row));
        return apply({arguments.data(), static_cast<size_t>(arguments.size())});
    };
}

Step bindStep(const Expr& expression, const Scope& scope)
{
    std::vector<Step> steps;
    for (const Expr& operand : expression.operands())
        steps.push_back(bindStep(operand, scope));

    switch (expression.op()) {
    case Op::Constant:
        break;
    case Op::Field:
        return bindField(expression, scope);
    case Op::Call:
        return bindCall(expression, std::move(steps));
    case Op::Not:
        return [step = std::move(steps[0])](const ExprRow* row) { return Value(!as<bool>(step(row))); };
    case Op::Negate:
        return [step = std::move(steps[0])](const ExprRow* row) { return subtract(0, step(row)); };
    case Op::And:
        return bindLogical(std::move(steps), false);
    case Op::Or:
        return bindLogical(std::move(steps), true);
    case Op::Equal:
        return bindBinary(expression, steps, equal);
    case Op::NotEqual:
        return bindBinary(expression, steps, std::not_fn(equal));
    case Op::Less:
        return bindOrder<std::less<>>(expression, steps);
    case Op::LessEqual:
        return bindOrder<std::less_equal<>>(expression, steps);
    case Op::Greater:
        return bindOrder<std::greater<>>(expression, steps);
    case Op::GreaterEqual:
        return bindOrder<std::greater_equal<>>(expression, steps);
    case Op::Add:
        return bindBinary(expression, steps, add);
    case Op::Subtract:
        return bindBinary(expression, steps, subtract);
    case Op::Multiply:
        return bindBinary(expression, steps, multiply);
    case Op::Divide:
        return bindBinary(expression, steps, divide);
    }
    return [value = expression.value()](const ExprRow*) { return value; };
}

} // namespace

Evaluator::Evaluator() : step_([](const ExprRow*) { return Value(true); }) {}

Result<Evaluator> Evaluator::bind(const Expr& expression, const Scope& scope)
{
    return attempt([&]() -> Result<Evaluator> {
        Evaluator evaluator;
        evaluator.step_ = bindStep(expression, scope);
        return evaluator;
    });
}

bool Evaluator::test(const ExprRow& row) const
{
    return as<bool>(step_(&row));
}

bool Evaluator::test() const
{
    return as<bool>(step_(nullptr));
}

Result<Value> evaluate(const Expr& expression, const Scope& scope)
{
    return attempt([&]() -> Result<Value> { return Evaluator::bind(expression, scope)->value(); });
}

} // namespace zepir
