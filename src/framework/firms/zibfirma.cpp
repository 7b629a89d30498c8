#include "framework/firms/zibfirma.h"

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

namespace zepir {

void zibfirma(Panel& panel, Binding logo, QSize size)
{
    panel.picture({}, std::move(logo), size).named("Zibfirma").widget()->setAccessibleName("Logo");
}

} // namespace zepir
