#pragma once

namespace zepir {

/// The first start of a new year.major on a data source: upgrades its shared tables and the practices that the user
/// marks. It does nothing when no upgrade is due. False, which ends the program, when it failed or was cancelled; the
/// next start then offers it again.
bool sysupgrade();

} // namespace zepir
