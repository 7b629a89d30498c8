#pragma once

namespace zepir {

/// Finds this version's data source, taking over an older version's or running the wizard when there is none, and opens
/// its application settings. False after a message, or when the user cancels the wizard.
bool setdataenv();

} // namespace zepir
