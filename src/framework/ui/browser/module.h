#pragma once

namespace zepir {

/// Registers the embedded browser, the form frmwebview, which opens the address that it is given as text.
void registerBrowser();

} // namespace zepir
