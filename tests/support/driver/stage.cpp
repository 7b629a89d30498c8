#include "support/driver/stage.h"

#include "support/base/testing.h"
#include "support/driver/inspection.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <unistd.h>

#include <csignal>

namespace zepir {
namespace {

/// The program is idle when its loop has gone round this often without an event, or this often at all.
constexpr int kQuietRounds = 2;
constexpr int kMostRounds = 100;
constexpr unsigned kSecondsPerStep = 240;

void giveUp(int /*signal*/)
{
    constexpr char text[] = "The program under test neither finished nor waited for the user.\n";
    static_cast<void>(!write(STDERR_FILENO, text, sizeof text - 1));
    std::abort();
}

bool takesInput(const QWidget& window)
{
    return window.isWindow() && window.windowType() != Qt::ToolTip && window.windowType() != Qt::Popup &&
           !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
           !window.testAttribute(Qt::WA_ShowWithoutActivating);
}

void sendAway(const QPointer<QWidget>& window)
{
    window->close();
    if (window)
        window->hide();
}

} // namespace

Stage::Stage() : fiber_([this] { loop_.exec(); })
{
    std::signal(SIGALRM, giveUp);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setCursorFlashTime(0);
    for (QWidget* window : QApplication::topLevelWidgets())
        windows_.emplace_back(window);
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &Stage::aboutToBlock);
    connect(&strayWatch_, &QTimer::timeout, this, &Stage::dismissStrayWindow);
    strayWatch_.start(std::chrono::seconds(2));
    play([] {});
}

Stage::~Stage()
{
    for (int attempt = 0; attempt < 50 && unfinished_ > 0; ++attempt) {
        QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : frontWindow();
        if (!window)
            break;
        play([window = QPointer(window)] { sendAway(window); });
    }
    if (unfinished_ > 0) {
        // A loop of the program's own, such as the main one.
        play([] { QCoreApplication::exit(0); });
        EXPECT_EQ(unfinished_, 0) << "The program would not stop.";
    }
    play([this] { loop_.quit(); });
}

void Stage::play(std::function<void()> step)
{
    const auto guardedStep = [this, step = std::move(step)] {
        ++unfinished_;
        try {
            step();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "The program threw: " << failure.what();
        }
        --unfinished_;
    };
    QMetaObject::invokeMethod(this, guardedStep, Qt::QueuedConnection);
    rounds_ = quietRounds_ = 0;
    alarm(kSecondsPerStep);
    fiber_.resume();
    alarm(0);
    modalsAtRest_ = modalWindows();
}

void Stage::aboutToBlock()
{
    if (!fiber_.isRunning())
        return;
    QWidget* front = frontWindow();
    if (front && QApplication::activeWindow() != front && !QApplication::activePopupWidget()) {
        front->activateWindow();
        // The platform thinks that a window which was hidden and shown again has never lost the focus.
        QApplication::setActiveWindow(front);
    }
    if (++quietRounds_ > kQuietRounds || ++rounds_ > kMostRounds)
        fiber_.suspend();
    QAbstractEventDispatcher::instance()->wakeUp();
}

/// A modal window that the test opened on its own stack has nobody to answer it.
void Stage::dismissStrayWindow()
{
    QWidget* window = QApplication::activeModalWidget();
    if (fiber_.isRunning() || !window || modalWindows() <= modalsAtRest_)
        return;
    ADD_FAILURE() << "A modal window was opened outside Driver::start(): " << describe(*window);
    sendAway(window);
}

/// Each came up through the filter, so the windows known are enough: a count of all would cost a timed step a
/// pass over every widget of the program.
int Stage::modalWindows() const
{
    return int(std::ranges::count_if(
        windows_, [](const QPointer<QWidget>& window) { return window && window->isVisible() && window->isModal(); }));
}

QWidget* Stage::frontWindow() const
{
    // A modal window leaves only its own tool windows usable, such as the calculator.
    QWidget* modal = QApplication::activeModalWidget();
    for (const QPointer<QWidget>& window : windows_ | std::views::reverse) {
        if (!window || !window->isVisible() || !takesInput(*window))
            continue;
        if (!modal || window == modal || window->windowHandle()->transientParent() == modal->windowHandle())
            return window;
    }
    return modal;
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    quietRounds_ = 0;
    // Only a window that comes up is looked at: the web engine's own objects, which carry no type information that
    // the sanitizer could check, get other events.
    if (event->type() != QEvent::Show && event->type() != QEvent::ZOrderChange)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && window->isWindow()) {
        std::erase_if(windows_, [window](const QPointer<QWidget>& known) { return !known || known == window; });
        windows_.emplace_back(window);
    }
    return false;
}

} // namespace zepir
