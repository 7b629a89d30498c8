#pragma once

namespace zepir {

/// Registers the menu actions of backup and maintenance, and the manager's copy, import and service commands.
void registerBackup();

} // namespace zepir
