#pragma once

namespace zepir {

/// Registers the actions on the toolbars and on the active list, and gives agendas their own bar and shortcut menus.
void registerMenus();

} // namespace zepir
