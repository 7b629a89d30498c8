#include "platform/widgets/splitter.h"

#include "platform/widgets/form.h"
#include "platform/widgets/look.h"
#include "platform/widgets/panel.h"

namespace zepir {

Splitter::Splitter(Form& form, Qt::Orientation orientation, double rangemin, double rangemax)
    : QSplitter(orientation, &form), rangemin_(rangemin), rangemax_(rangemax)
{
    setChildrenCollapsible(false);
    setHandleWidth(look::kSpacing + 2);
    addWidget(new zepir::Panel(form, this));
    addWidget(new zepir::Panel(form, this));
    connect(this, &QSplitter::splitterMoved, this, &Splitter::split);
}

Panel& Splitter::first() const
{
    return *static_cast<zepir::Panel*>(widget(0));
}

Panel& Splitter::second() const
{
    return *static_cast<zepir::Panel*>(widget(1));
}

void Splitter::split(int position)
{
    const int extent = orientation() == Qt::Horizontal ? width() : height();
    const auto pixels = [extent](double bound) { return int(bound <= 1 ? bound * extent : bound); };
    const int allowed = std::max(pixels(rangemin_), std::min(position, pixels(rangemax_)));
    if (allowed != position)
        setSizes({allowed, extent - allowed - handleWidth()});
}

} // namespace zepir
