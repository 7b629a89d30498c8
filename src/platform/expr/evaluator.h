#pragma once

#include "platform/core/error.h"
#include "platform/expr/expr.h"
#include "platform/expr/scope.h"

#include <functional>

namespace zepir {

/// An expression with its names resolved, ready to be evaluated on many rows.
///
/// Operands of the wrong type and a division by zero throw `Failure`. `And`, `Or` and `iif` evaluate only what
/// decides. The scope may go away after binding; what its readers refer to may not.
class Evaluator {
public:
    /// Always true.
    Evaluator();

    /// Fails on a name that the scope does not know.
    static Result<Evaluator> bind(const Expr& expression, const Scope& scope);

    Value value(const ExprRow& row) const { return step_(&row); }
    bool test(const ExprRow& row) const;

    /// For an expression that reads no column of a row.
    Value value() const { return step_(nullptr); }
    bool test() const;

private:
    std::function<Value(const ExprRow*)> step_;
};

/// Binds and evaluates once; every failure is in the result.
Result<Value> evaluate(const Expr& expression, const Scope& scope);

} // namespace zepir
