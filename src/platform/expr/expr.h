#pragma once

#include "platform/core/value.h"
#include "platform/expr/field_ref.h"
#include "platform/expr/functions.h"

#include <QString>

#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

namespace zepir {

/// What a node of an expression does. `And` and `Or` have two or more operands.
///
/// Texts are equal when they differ at most in trailing blanks; they are ordered the Czech way, blind to case.
/// Whole numbers mix with decimals, and dates with date-times (a date is its midnight).
enum class Op {
    // clang-format off
    Constant, Field, Call,
    Not, And, Or,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
    Negate, Add, Subtract, Multiply, Divide,
    // clang-format on
};

/// An immutable expression tree, cheap to copy: a filter, a condition or a computed value.
///
///     Expr open = UCTY::hpoj == poj && !UCTY::huzav;
///
/// Values stay values in the tree, so nothing that a user typed is ever read as an expression.
class Expr {
public:
    /// The constant true: the filter that lets every row through.
    Expr();
    Expr(const FieldRef& field);

    static Expr constant(Value value);
    static Expr field(QString name);
    static Expr field(QString alias, QString name);
    static Expr call(Fn function, std::vector<Expr> arguments);
    static Expr unary(Op op, Expr operand);
    /// Nested `And` (and `Or`) nodes are merged, and a constant true is left out of an `And`.
    static Expr binary(Op op, Expr left, Expr right);

    Op op() const;
    /// The operands of an operator, or the arguments of a call.
    const std::vector<Expr>& operands() const;
    /// Of a constant.
    const Value& value() const;
    /// Of a field: its table or cursor (empty for the row in hand), and its name. Both are blind to case.
    const QString& alias() const;
    const QString& name() const;
    /// Of a call.
    Fn function() const;

    bool isAlwaysTrue() const;
    /// The very tree of `other`, not an equal one: whether a condition is still the one that was set.
    bool isSameTree(const Expr& other) const { return node_ == other.node_; }

private:
    struct Node;
    explicit Expr(Node node);

    std::shared_ptr<const Node> node_;
};

/// The conditions that must all hold: the operands of an `And`, none for the constant true, else the one given.
std::vector<Expr> conjuncts(const Expr& condition);

/// Every field node of the tree, in reading order.
std::vector<Expr> fieldsOf(const Expr& expression);

/// An expression or a field handle.
template <class T>
concept ExprNode = std::same_as<T, Expr> || std::derived_from<T, FieldRef>;

/// Whatever can stand in an expression: an expression, a field handle or a value.
template <class T>
concept ExprOperand = ExprNode<T> || std::is_convertible_v<const T&, QString> || std::is_convertible_v<const T&, Value>;

template <ExprOperand T>
Expr toExpr(const T& operand)
{
    if constexpr (ExprNode<T>)
        return Expr(operand);
    else if constexpr (std::is_convertible_v<const T&, QString> && !std::same_as<T, QByteArray>)
        return Expr::constant(QString(operand));
    else
        return Expr::constant(Value(operand));
}

namespace detail {

enum class Family { Unknown, Text, Number, Logical, Moment };

template <class T>
constexpr Family familyOf()
{
    if constexpr (requires { typename T::Type; } && std::derived_from<T, FieldRef>)
        return familyOf<typename T::Type>();
    else if constexpr (std::same_as<T, bool>)
        return Family::Logical;
    else if constexpr (std::same_as<T, int> || std::same_as<T, Decimal>)
        return Family::Number;
    else if constexpr (std::same_as<T, QDate> || std::same_as<T, DateTime>)
        return Family::Moment;
    else if constexpr (std::is_convertible_v<const T&, QString>)
        return Family::Text;
    else
        return Family::Unknown;
}

template <class T>
concept Untyped = familyOf<T>()
== Family::Unknown;

template <class A, class B>
concept Operands = ExprOperand<A> && ExprOperand<B> &&(ExprNode<A> || ExprNode<B>);

template <class A, class B>
concept Comparable = Operands<A, B> &&(Untyped<A> || Untyped<B> || familyOf<A>() == familyOf<B>());

template <class T>
concept Condition = ExprNode<T> &&(Untyped<T> || familyOf<T>() == Family::Logical);

} // namespace detail

#define ZEPIR_EXPR_OPERATOR(sign, op, constraint)                                                                      \
    template <class A, class B>                                                                                        \
    requires(constraint) Expr operator sign(const A& left, const B& right)                                             \
    {                                                                                                                  \
        return Expr::binary(Op::op, toExpr(left), toExpr(right));                                                      \
    }

ZEPIR_EXPR_OPERATOR(==, Equal, (detail::Comparable<A, B>))
ZEPIR_EXPR_OPERATOR(!=, NotEqual, (detail::Comparable<A, B>))
ZEPIR_EXPR_OPERATOR(<, Less, (detail::Comparable<A, B>))
ZEPIR_EXPR_OPERATOR(<=, LessEqual, (detail::Comparable<A, B>))
ZEPIR_EXPR_OPERATOR(>, Greater, (detail::Comparable<A, B>))
ZEPIR_EXPR_OPERATOR(>=, GreaterEqual, (detail::Comparable<A, B>))
ZEPIR_EXPR_OPERATOR(+, Add, (detail::Operands<A, B>))
ZEPIR_EXPR_OPERATOR(-, Subtract, (detail::Operands<A, B>))
ZEPIR_EXPR_OPERATOR(*, Multiply, (detail::Operands<A, B>))
ZEPIR_EXPR_OPERATOR(/, Divide, (detail::Operands<A, B>))
ZEPIR_EXPR_OPERATOR(&&, And, (detail::Condition<A> && detail::Condition<B>))
ZEPIR_EXPR_OPERATOR(||, Or, (detail::Condition<A> && detail::Condition<B>))

#undef ZEPIR_EXPR_OPERATOR

template <detail::Condition T>
Expr operator!(const T& condition)
{
    return Expr::unary(Op::Not, toExpr(condition));
}

/// `low <= subject && subject <= high`, in the form that an index can answer.
template <ExprNode T, class Low, class High>
Expr between(const T& subject, const Low& low, const High& high)
{
    return subject >= low && subject <= high;
}

/// True when the subject equals one of the values; a long list costs little more than a short one.
Expr inList(const Expr& subject, const std::vector<Value>& values);

/// The two text tests are blind to case; an empty text is found everywhere.
Expr startsWith(const Expr& subject, const QString& prefix);
Expr contains(const Expr& subject, const QString& part);

/// True when the subject has the pattern's length and agrees with it wherever the pattern does not hold `joker`, which
/// stands for any one character. Case counts; trailing blanks do not.
Expr matches(const Expr& subject, const Expr& pattern, QChar joker);

/// True for blanks, zero, false and the empty date.
Expr isBlank(const Expr& subject);

} // namespace zepir
