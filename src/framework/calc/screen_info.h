#pragma once

#include <QString>

namespace zepir {

/// The primary screen's device capabilities, a line each, as a developer wants to see them.
QString monitorCapabilities();
/// Shows them in a box titled "monitor capabilities".
void _show_monitor_params();

} // namespace zepir
