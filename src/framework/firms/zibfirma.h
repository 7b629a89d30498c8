#pragma once

#include "platform/widgets/binding.h"

#include <QSize>

namespace zepir {

class Panel;

/// Adds the framed box that shows the logo in the file that the binding names.
void zibfirma(Panel& panel, Binding logo, QSize size = {240, 120});

} // namespace zepir
