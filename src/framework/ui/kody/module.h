#pragma once

namespace zepir {

/// Registers the form "dlgdejnews".
void registerKody();

} // namespace zepir
