#pragma once

namespace zepir::sibling {

/// Registers the host's own application and user settings ("cfg_apl", "cfg_uzi") and its users with their rights
/// ("cfg_prav"), whose page "Přístupy" holds the rights to the sibling agendas.
void registerHostDialogs();

} // namespace zepir::sibling
