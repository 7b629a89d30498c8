#pragma once

namespace zepir {

/// Brings the user's copy of the e-health web forms up to date. It tells the user of a failure, and never stops the
/// work; while the installation names no server it does nothing.
void refreshWebForms();

} // namespace zepir
