#include "framework/firms/frmteplomer1r.h"

#include "platform/core/clock.h"
#include "platform/widgets/notice.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace zepir {

frmteplomer1r::frmteplomer1r(const QWidget& over, int pct_max)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), term(new QProgressBar),
      lilast(Clock::ticks())
{
    setObjectName("frmteplomer1r");
    setAttribute(Qt::WA_ShowWithoutActivating);
    term->setObjectName("term");
    term->setRange(0, pct_max);
    term->setValue(0);
    (new QVBoxLayout(this))->addWidget(term);
    resize(320, sizeHint().height());
    move(over.mapToGlobal(QPoint((over.width() - width()) / 2, (over.height() - height()) * 2 / 3 - height() / 2)));
    show();
}

void frmteplomer1r::setValue(int pct_value)
{
    term->setValue(pct_value);
    if (Clock::ticks() - lilast > std::chrono::seconds(1)) {
        repaintWindows();
        lilast = Clock::ticks();
    }
}

} // namespace zepir
