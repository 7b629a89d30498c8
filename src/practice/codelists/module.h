#pragma once

namespace zepir {

/// Registers the code lists as forms. Given a `prenosy*`, each opens as a picker.
void registerCodeLists();

} // namespace zepir
