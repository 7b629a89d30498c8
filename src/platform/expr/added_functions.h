#pragma once

#include "platform/expr/functions.h"

namespace zepir {

/// Adds a product's own function to the language, for its templates to call. Like the built-in ones it must change
/// nothing. A name that is taken keeps its meaning.
void addFunction(const char* name, int minArguments, int maxArguments, Value (*apply)(std::span<const Value>));

} // namespace zepir
