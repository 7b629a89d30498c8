#include "framework/ui/dialogs/dlgprubeh.h"

#include "framework/ui/dialogs/zibkostka.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"
#include "platform/widgets/notice.h"

#include <QPainter>

namespace zepir {
namespace {

const char* pictureOf(dlgprubeh::Kind kind)
{
    return kind == dlgprubeh::Kind::COPY ? "edit-copy" : kind == dlgprubeh::Kind::MOVE ? "folder-open" : "mazat";
}

} // namespace

dlgprubeh::dlgprubeh(Kind kind, const QString& message) : zibform("dlgprubeh")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setOpeningSize(380, 0);
    Panel& line = body().row();
    line.add(new zibkostka(&line, icon(pictureOf(kind))));
    line.textOf(ZibZprava_).named("ZibZprava");
    setMessage(message);
}

void dlgprubeh::setMessage(const QString& message)
{
    ZibZprava_ = message;
    refresh();
    show();
    repaintWindows();
}

void dlgprubeh::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(look::kAccent);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zepir
