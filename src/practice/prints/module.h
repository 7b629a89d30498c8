#pragma once

namespace zepir {

/// Registers the actions of the print and statistics menu and its forms.
void registerPrints();

} // namespace zepir
