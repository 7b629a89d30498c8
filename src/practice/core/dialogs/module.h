#pragma once

namespace zepir {

/// Registers the forms cfg_fir, cfg_prc, cfg_dr, cfg_osob, cfg_prog, cfg_form, cfg_plat, cfg_apl, cfg_uzi and cfg_vych,
/// which need the right `lZibNastaveni`, and cfg_prav.
void registerPracticeSettings();

} // namespace zepir
