#pragma once

#include "framework/app/program.h"

namespace zepir {

/// ZEPIR itself: its product object, its code object and all its modules.
Product practiceProduct();

} // namespace zepir
