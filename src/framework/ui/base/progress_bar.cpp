#include "framework/ui/base/progress_bar.h"

#include <QGridLayout>
#include <QLabel>

namespace zepir {

s_therm::s_therm(int nMaxJednotek, QWidget* parent) : QProgressBar(parent), nMaxJednotek_(std::max(nMaxJednotek, 0))
{
    setAccessibleName("Průběh");
    setRange(0, std::max(nMaxJednotek, 1));
    setValue(0);
    setTextVisible(false);
    setFixedHeight(12);
}

void s_therm::go(int units)
{
    setValue(std::clamp(units, 0, nMaxJednotek_));
    if (units >= nMaxJednotek_)
        repaint();
}

s_teplo::s_teplo(int nMaxJednotek, QWidget* parent) : QWidget(parent), lneRtut(new s_therm(nMaxJednotek, this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel("0 %"), 0, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel("50 %"), 0, 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel("100 %"), 0, 0, Qt::AlignRight);
    grid->addWidget(lneRtut, 1, 0);
}

} // namespace zepir
