#pragma once

namespace zepir {

/// Registers "dlg_aresinfo" (an `AresRequest`).
void registerNet();

} // namespace zepir
