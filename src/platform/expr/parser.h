#pragma once

#include "platform/core/error.h"
#include "platform/expr/expr.h"

namespace zepir {

/// Reads an expression from a data file (docs/expressions.md). The error names the cause and its position.
Result<Expr> parseExpr(const QString& text);

} // namespace zepir
