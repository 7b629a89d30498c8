#pragma once

namespace zepir {

/// Registers the forms dlgpracdatum, dlgvitejte and frmcpanel.
void registerDialogs();

} // namespace zepir
