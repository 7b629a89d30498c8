#pragma once

namespace zepir {

/// Gives the practice manager's service mode its buttons.
void addServiceCommands();

} // namespace zepir
