#pragma once

namespace zepir {

/// Registers the update wizard as the form "AktCisel".
void registerCodeListUpdate();

} // namespace zepir
