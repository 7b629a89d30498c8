#include "framework/context/dlgcommnews.h"

#include "framework/context/zibkostka.h"
#include "platform/core/clock.h"
#include "platform/widgets/look.h"
#include "platform/widgets/notice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QThread>

namespace zepir {
namespace {

dlgcommnews* shown = nullptr;

} // namespace

dlgcommnews::dlgcommnews()
    : window_(new QWidget(nullptr,
                          Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus))
{
    applyLook();
    window_->setObjectName("dlgcommnews");
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    setBackground(window_, look::kWindow);
    auto* frame = new QHBoxLayout(window_);
    frame->setContentsMargins(look::kMargin, look::kMargin, look::kMargin * 2, look::kMargin);
    frame->setSpacing(look::kMargin);
    animation_ = new zibkostka(window_);
    animation_->ncisloavi = 2;
    frame->addWidget(animation_);
    auto* text = new QLabel("Prosím čekejte, ...\n... probíhá komunikace.", window_);
    text->setObjectName("lblText");
    frame->addWidget(text);
    window_->setAccessibleName(text->text());
    window_->adjustSize();
    const QWidget* active = QApplication::activeWindow();
    const QRect around = active ? active->geometry() : window_->screen()->availableGeometry();
    window_->move(around.center() - window_->rect().center());
    showAtOnce(*window_);
    shown = this;
}

dlgcommnews::~dlgcommnews()
{
    if (shown == this)
        shown = nullptr;
    delete window_;
}

void dlgcommnews::tickShown()
{
    // Only the thread of the windows may draw them.
    if (!shown || QThread::currentThread() != qApp->thread() || !shown->animation_->isPlaying() ||
        Clock::ticks() - shown->drawn_ < zibkostka::kFrame)
        return;
    shown->drawn_ = Clock::ticks();
    shown->animation_->repaint();
}

} // namespace zepir
