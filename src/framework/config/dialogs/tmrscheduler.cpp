#include "framework/config/dialogs/tmrscheduler.h"

#include "framework/config/dialogs/lock_screen.h"
#include "framework/context/aplikace.h"
#include "framework/context/form_host.h"
#include "framework/context/guard.h"
#include "framework/context/session_form.h"
#include "framework/context/settings.h"
#include "framework/context/status.h"
#include "platform/core/clock.h"

#include <QApplication>
#include <QWidget>

namespace zepir {

namespace {

using namespace std::chrono_literals;

/// A dialog or a running operation is never interrupted.
bool mayLock()
{
    const QWidget* form = activeForm();
    return !form || (!form->isModal() && dynamic_cast<const SessionForm*>(form));
}

} // namespace

tmrscheduler::tmrscheduler(std::chrono::seconds interval) : lastInput_(Clock::ticks())
{
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, guardedSlot([this] { Timer(); }));
    timer_.start(interval);
}

bool tmrscheduler::eventFilter(QObject*, QEvent* event)
{
    if (event->isInputEvent())
        lastInput_ = Clock::ticks();
    return false;
}

void tmrscheduler::Timer()
{
    if (!aplconfig.lZibGdprAutolck() || oApp.llLocked)
        return;
    const auto left = lastInput_ + std::chrono::seconds(aplconfig.iZibGdprAutoLck()) - Clock::ticks();
    if (left >= 0ms) {
        // Right-aligned in the width of "999 999 999.99", so that the text does not jump as the seconds run down.
        statusMessage("Timeout nastane za : " + Decimal::fromScaled(left.count(), 3).toGrouped(2).rightJustified(14) +
                          " sec.",
                      1s);
    } else if (mayLock()) {
        lockApplication();
    }
}

void scheduler(bool on)
{
    oApp.oScheduler = on ? std::make_shared<tmrscheduler>() : nullptr;
}

} // namespace zepir
