#pragma once

namespace zepir {

/// Registers the tasks, the maintenance forms and the menu actions that guard them. It runs after the other modules,
/// whose forms the actions open.
void registerOffice();

} // namespace zepir
