#include "platform/widgets/scroll_container.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace zepir {
namespace {

constexpr int kSmallChange = 8;
constexpr double kNotch = 120;

bool scrolls(const QScrollBar& bar, Qt::ScrollBarPolicy wanted)
{
    return wanted != Qt::ScrollBarAlwaysOff && bar.maximum() > bar.minimum();
}

} // namespace

_scrollcontainer::_scrollcontainer(QWidget* parent) : QScrollArea(parent)
{
    setWidget(new QWidget);
    setSmallChange(kSmallChange, kSmallChange);
    // A page is as many whole lines as the view holds.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QAbstractSlider::actionTriggered, this, [bar](int action) {
            const int line = bar->singleStep();
            const int page = line > 0 ? bar->pageStep() / line * line : bar->pageStep();
            if (action == QAbstractSlider::SliderPageStepAdd)
                bar->setSliderPosition(bar->value() + page);
            else if (action == QAbstractSlider::SliderPageStepSub)
                bar->setSliderPosition(bar->value() - page);
        });
    }
}

void _scrollcontainer::setSmallChange(int horizontal, int vertical)
{
    horizontalScrollBar()->setSingleStep(std::max(horizontal, 0));
    verticalScrollBar()->setSingleStep(std::max(vertical, 0));
}

void _scrollcontainer::wheelEvent(QWheelEvent* event)
{
    // Whole notches, halves away from zero; a touchpad's finer steps are kept until they make one.
    pending_ += event->angleDelta().y();
    const int notches = int(std::lround(pending_ / kNotch));
    pending_ -= notches * kNotch;
    const int lines = QApplication::wheelScrollLines();
    QScrollBar* bar = nullptr;
    if (scrolls(*verticalScrollBar(), verticalScrollBarPolicy()))
        bar = verticalScrollBar();
    else if (scrolls(*horizontalScrollBar(), horizontalScrollBarPolicy()))
        bar = horizontalScrollBar();
    if (!bar || lines <= 0) {
        pending_ = 0;
        event->ignore();
        return;
    }
    bar->setValue(bar->value() - notches * lines * bar->singleStep());
    event->accept();
}

} // namespace zepir
