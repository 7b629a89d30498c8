#pragma once

namespace zepir {

/// The read-only pickers over the drug agency's lists: `Sukl_ces`, `Sukl_for`, `Sukl_lec`, `Sukl_klp` and `Sukl_zp`.
/// Each starts at the code in `cKod`, and hands back the chosen code in `cKod` and its name in `cNaz`.
void registerAgencyPickers();

} // namespace zepir
