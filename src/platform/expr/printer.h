#pragma once

#include "platform/expr/expr.h"

namespace zepir {

/// The expression as text that `parseExpr` reads back to the same tree.
QString toText(const Expr& expression);

} // namespace zepir
