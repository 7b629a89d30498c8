#pragma once

namespace zepir {

/// Registers the menu actions that take the open practice's whole database: backup, restore and maintenance.
void registerMaintenanceActions();

} // namespace zepir
