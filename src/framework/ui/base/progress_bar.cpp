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
    // A column for each mark, so that a narrow bar makes room for them rather than drawing one over another.
    grid->setHorizontalSpacing(4);
    const char* marks[] = {"0 %", "50 %", "100 %"};
    const Qt::Alignment places[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (const int column : {0, 1, 2}) {
        auto* mark = new QLabel(marks[column]);
        QFont font = mark->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        mark->setFont(font);
        grid->addWidget(mark, 0, column, places[column]);
        grid->setColumnStretch(column, 1);
    }
    grid->addWidget(lneRtut, 1, 0, 1, 3);
}

} // namespace zepir
