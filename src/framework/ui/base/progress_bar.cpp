#include "framework/ui/base/progress_bar.h"

#include <QFrame>
#include <QLabel>

namespace zepir {
namespace {

constexpr int kBarLeft = 5;
constexpr int kTickHeight = 5;
constexpr int kBelowBar = 2;
constexpr int kBarHeight = 12;

} // namespace

s_therm::s_therm(int nMaxJednotek, QWidget* parent) : QProgressBar(parent), nMaxJednotek_(std::max(nMaxJednotek, 0))
{
    setAccessibleName("Průběh");
    setRange(0, std::max(nMaxJednotek, 1));
    setValue(0);
    setTextVisible(false);
    setFixedHeight(kBarHeight);
}

void s_therm::go(int units)
{
    setValue(std::clamp(units, 0, nMaxJednotek_));
    if (units >= nMaxJednotek_)
        repaint();
}

s_teplo::s_teplo(int nMaxJednotek, QWidget* parent) : QWidget(parent), lneRtut(new s_therm(nMaxJednotek, this))
{
    // Here the bar is as high as the scale leaves it.
    lneRtut->setMinimumHeight(0);
    lneRtut->setMaximumHeight(QWIDGETSIZE_MAX);
    lneRtut->setObjectName("lneRtut");
    const struct {
        const char* percent;
        int width;
    } scale[] = {{"0", 18}, {"50", 24}, {"100", 32}};
    for (int place = 0; place < 3; ++place) {
        auto* label = new QLabel(QString(scale[place].percent) + " %", this);
        label->setObjectName(QString("lblMark") + scale[place].percent);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
        auto* tick = new QFrame(this);
        tick->setObjectName(QString("lneMark") + scale[place].percent);
        tick->setFrameShape(QFrame::VLine);
        tick->setFrameShadow(QFrame::Plain);
        marks_[place] = {label, tick, scale[place].width};
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int s_teplo::labelWidth(const Mark& mark) const
{
    return std::max(mark.width, mark.label->sizeHint().width());
}

int s_teplo::labelHeight() const
{
    return marks_[0].label->fontMetrics().height();
}

QSize s_teplo::sizeHint() const
{
    return {std::max(200, minimumSizeHint().width()), minimumSizeHint().height()};
}

QSize s_teplo::minimumSizeHint() const
{
    // Wide enough that no label reaches into the next one.
    const int low = labelWidth(marks_[0]);
    const int middle = labelWidth(marks_[1]);
    const int high = labelWidth(marks_[2]);
    const int width = std::max(2 * (kBarLeft + low + middle / 2 + 4), 2 * (high + middle / 2 + 4));
    return {width, labelHeight() + kTickHeight + kBarHeight + kBelowBar};
}

void s_teplo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = this->width();
    const int barWidth = width - 2 * kBarLeft;
    const int labels = labelHeight();
    // A label wider than its place keeps the edge or the middle that the place gives it.
    const int middle = labelWidth(marks_[1]);
    const int lefts[] = {kBarLeft, width / 2 - 10 - (middle - marks_[1].width) / 2, width - labelWidth(marks_[2])};
    const int ticks[] = {kBarLeft + 2, kBarLeft + barWidth / 2 + 2, kBarLeft + barWidth - 2};
    for (int place = 0; place < 3; ++place) {
        marks_[place].label->setGeometry(lefts[place], 0, labelWidth(marks_[place]), labels);
        marks_[place].tick->setGeometry(ticks[place], labels, 1, kTickHeight);
    }
    const int barTop = labels + kTickHeight;
    lneRtut->setGeometry(kBarLeft, barTop, barWidth, std::max(0, height() - barTop - kBelowBar));
}

} // namespace zepir
