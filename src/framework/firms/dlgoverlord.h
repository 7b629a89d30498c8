#pragma once

#include "framework/ui/base/zibdlg.h"

#include <memory>

namespace zepir {

/// The dialog `dlgoverlord`, which shows a challenge and accepts only the service staff's answer to it. Null, after a
/// message, while the installation has no service secret.
std::unique_ptr<zibdlg> serviceAccessDialog();

} // namespace zepir
