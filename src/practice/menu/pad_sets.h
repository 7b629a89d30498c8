#pragma once

namespace zepir {

/// Registers `akomplet` and `akservis`, the actions that replace the agenda pads of the menu bar.
void registerPadSets();

} // namespace zepir
