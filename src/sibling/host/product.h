#pragma once

#include "framework/app/program.h"

namespace zepir::sibling {

/// The host: its product object, its code object and the sibling agendas that it makes reachable.
Product hostProduct();

} // namespace zepir::sibling
