#pragma once

namespace zepir {

/// Registers the forms "dlgfirma" and "dlgoverlord".
void registerFirms();

} // namespace zepir
