#include "framework/context/dlgcommnews.h"

#include "framework/context/zibkostka.h"
#include "platform/core/clock.h"
#include "support/base/testing.h"

#include <QApplication>
#include <QLabel>

namespace zepir {
namespace {

using namespace std::chrono_literals;

struct PaintCounter : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

bool waitingWindowShown()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(
        windows, [](const QWidget* window) { return window->objectName() == "dlgcommnews" && window->isVisible(); });
}

TEST(WaitingWindow, PlaysOnTopWhileTheRequestRunsAndGoesWithIt)
{
    FakeClock clock;
    {
        const dlgcommnews waiting;
        QWidget& window = *waiting.window();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(window.findChild<QLabel*>("lblText")->text(), "Prosím čekejte, ...\n... probíhá komunikace.");
        ASSERT_EQ(waiting.animation(), window.findChild<zibkostka*>());
        EXPECT_EQ(waiting.animation()->ncisloavi, 2);
        EXPECT_TRUE(waiting.animation()->isPlaying());

        // The request blocks the event loop, so its waits draw the frames, one a frame's time at most.
        PaintCounter counter;
        waiting.animation()->installEventFilter(&counter);
        clock.advance(zibkostka::kFrame);
        dlgcommnews::tickShown();
        dlgcommnews::tickShown();
        EXPECT_EQ(counter.paints, 1);
        clock.advance(zibkostka::kFrame);
        dlgcommnews::tickShown();
        EXPECT_EQ(counter.paints, 2);
        waiting.animation()->removeEventFilter(&counter);
    }
    EXPECT_FALSE(waitingWindowShown());
    dlgcommnews::tickShown();
}

} // namespace
} // namespace zepir
