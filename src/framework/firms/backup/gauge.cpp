#include "framework/firms/backup/gauge.h"

#include "platform/widgets/notice.h"

namespace zepir {

Gauge::Gauge(const QString& name)
{
    setObjectName(name);
    setAccessibleName("Průběh");
    setFormat({});
    setValue(0);
}

void Gauge::report(const QString& text, int percent)
{
    const QString wanted = text.isEmpty() ? QString() : text + "  %p %";
    if (wanted == format() && percent == value())
        return;
    setMaximum(100);
    setFormat(wanted);
    setValue(percent);
    repaintWindows();
}

void Gauge::runOn()
{
    setMaximum(0);
    repaintWindows();
}

} // namespace zepir
