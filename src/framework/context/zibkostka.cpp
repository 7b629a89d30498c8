#include "framework/context/zibkostka.h"

#include "platform/core/clock.h"
#include "platform/widgets/look.h"

#include <QPainter>

namespace zepir {
namespace {

constexpr int kSide = 52;
constexpr int kMillisecondsPerDegree = 3;
/// The toolkit measures arcs in sixteenths of a degree.
constexpr int kDegree = 16;

} // namespace

zibkostka::zibkostka(QWidget* parent, QIcon picture) : QWidget(parent), picture_(std::move(picture))
{
    setObjectName("Zibkostka1");
    setFixedSize(kSide, kSide);
    // A picture of work going on: clicks go to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frames_.setInterval(kFrame);
    connect(&frames_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void zibkostka::paintEvent(QPaintEvent* /*event*/)
{
    const QRect ring = rect().adjusted(6, 9, -12, -9);
    const int angle = int(Clock::ticks().count() / kMillisecondsPerDegree % 360);
    QPainter painter(this);
    painter.setPen(look::kBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look::kLine, 4));
    painter.drawEllipse(ring);
    painter.setPen(QPen(look::kAccent, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, -angle * kDegree, 100 * kDegree);
    if (ncisloavi == 2)
        painter.drawArc(ring, (180 - angle) * kDegree, 100 * kDegree);
    picture_.paint(&painter, ring.adjusted(9, 9, -9, -9));
}

void zibkostka::play()
{
    frames_.start();
}

void zibkostka::stop()
{
    frames_.stop();
}

void zibkostka::showEvent(QShowEvent* /*event*/)
{
    if (lplayoninit)
        frames_.start();
}

void zibkostka::hideEvent(QHideEvent* /*event*/)
{
    frames_.stop();
}

} // namespace zepir
