#include "platform/widgets/scroll_container.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace zepir {
namespace {

void turnWheel(_scrollcontainer& area, int angle)
{
    const QPointF inside(10, 10);
    QWheelEvent wheel(inside, area.viewport()->mapToGlobal(inside), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(area.viewport(), &wheel);
}

TEST(ScrollContainer, TheWheelScrollsEightPixelsALineDownOrElseSideways)
{
    QApplication::setWheelScrollLines(3);
    const struct {
        QSize content;
        int vertical, horizontal; // after a notch away from the user, and then two towards him
    } cases[] = {
        {{200, 1000}, 76, 0},
        {{1000, 200}, 0, 76},
        {{1000, 1000}, 76, 100},
        {{200, 200}, 0, 0},
    };
    for (const auto& [content, vertical, horizontal] : cases) {
        _scrollcontainer area;
        area.resize(300, 300);
        area.ClientArea().setFixedSize(content);
        area.show();
        QApplication::processEvents();
        area.verticalScrollBar()->setValue(100);
        area.horizontalScrollBar()->setValue(100);
        const int top = area.verticalScrollBar()->value();
        const int left = area.horizontalScrollBar()->value();
        turnWheel(area, 120);
        EXPECT_EQ(area.verticalScrollBar()->value(), vertical) << content.width() << "x" << content.height();
        EXPECT_EQ(area.horizontalScrollBar()->value(), horizontal) << content.width() << "x" << content.height();
        turnWheel(area, -240);
        EXPECT_EQ(area.verticalScrollBar()->value() - vertical, vertical == top ? 0 : 48);
        EXPECT_EQ(area.horizontalScrollBar()->value() - horizontal, horizontal == left ? 0 : 48);
    }
}

TEST(ScrollContainer, HalfNotchesAddUpAndAnArrowStepsEightPixelsAndAPageWholeLines)
{
    _scrollcontainer area;
    area.setFrameShape(QFrame::NoFrame);
    area.resize(300, 300);
    area.ClientArea().setFixedSize(200, 1000);
    area.show();
    QApplication::processEvents();
    area.verticalScrollBar()->setValue(100);
    turnWheel(area, -40);
    EXPECT_EQ(area.verticalScrollBar()->value(), 100);
    turnWheel(area, -40);
    EXPECT_EQ(area.verticalScrollBar()->value(), 124);
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(area.verticalScrollBar()->value(), 132);
    ASSERT_EQ(area.viewport()->height(), 300);
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(area.verticalScrollBar()->value(), 132 + 296);
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(area.verticalScrollBar()->value(), 132);
}

} // namespace
} // namespace zepir
