#include "framework/ui/dialogs/dlgprubeh.h"

#include "framework/context/zibkostka.h"
#include "framework/ui/base/progress_bar.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"
#include "platform/widgets/notice.h"

#include <QApplication>
#include <QPainter>

namespace zepir {
namespace {

const char* pictureOf(dlgprubeh::Kind kind)
{
    return kind == dlgprubeh::Kind::COPY ? "edit-copy" : kind == dlgprubeh::Kind::MOVE ? "folder-open" : "mazat";
}

class ProgressManners : public QObject {
public:
    explicit ProgressManners(QWidget& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isModal())
            window_.hide();
        if (event->type() == QEvent::Paint && watched == &window_) {
            QPainter painter(&window_);
            painter.setPen(look::kAccent);
            painter.drawRect(window_.rect().adjusted(0, 0, -1, -1));
        }
        return false;
    }

    QWidget& window_;
};

} // namespace

void makeProgressWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    new ProgressManners(window);
}

dlgprubeh::dlgprubeh(Kind kind, const QString& message) : zibform("dlgprubeh")
{
    makeProgressWindow(*this);
    setOpeningSize(380, 0);
    Panel& line = body().row();
    line.add(new zibkostka(&line, icon(pictureOf(kind))));
    line.textOf(ZibZprava_).named("ZibZprava");
    setMessage(message);
}

void dlgprubeh::addBar(int steps)
{
    bar_ = &body().add(new s_therm(steps, this));
    bar_->setObjectName("dz_status");
}

void dlgprubeh::setStep(int step)
{
    if (bar_)
        bar_->go(step);
}

void dlgprubeh::setMessage(const QString& message)
{
    ZibZprava_ = message;
    refresh();
    showAtOnce(*this);
}

} // namespace zepir
