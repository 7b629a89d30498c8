#pragma once

namespace zepir {

/// Registers "dlgtisk" (a `PrintRequest`), "dlgtisk2" (a report's name), "dlgrepout" (an `ExportedReport`) and
/// "dlgemail" (a `QString*` for the address).
void registerPrint();

} // namespace zepir
