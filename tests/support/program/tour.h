#pragma once

#include "framework/menu/menu_table.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"

namespace zepir {

/// Calls `visit` with the path ("Dávky|Přehled vytvořených dávek") and the target of every menu row of the open firm's
/// edition that leads somewhere, also of the rows that the menu hides from the user, in the menu's order.
void forEveryMenuTarget(const std::function<void(const QString& path, const MenuTarget& target)>& visit);

/// Opens whatever the menus of the open firm offer, looks at every page, tries every picker and toolbar button, and
/// backs out again. A row whose target is missing, a row that does nothing and an error box fail the test.
void visitEveryMenuRow(Driver& ui, const FakeDesktop& desktop);

/// Runs the target of every menu row of the edition, also of those that the menu hides from the user, and tries the
/// export of every list in each window that opens. Returns what let the user through: "path" for a window, "path:
/// export of grid" for a list whose export was not refused, and "path: opened" for a page or file given to the
/// desktop. Refusals and notices are not listed.
QStringList whatOpensForEveryTarget(Driver& ui, const FakeDesktop& desktop);

} // namespace zepir
