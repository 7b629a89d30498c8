#pragma once

#include "support/driver/driver.h"
#include "support/os/desktop.h"

namespace zepir {

/// Opens whatever the menus of the open firm offer, looks at every page, tries every picker and toolbar button, and
/// backs out again. A row whose target is missing, a row that does nothing and an error box fail the test.
void visitEveryMenuRow(Driver& ui, const FakeDesktop& desktop);

} // namespace zepir
