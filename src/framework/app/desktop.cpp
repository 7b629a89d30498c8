#include "framework/app/desktop.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/sys/files.h"
#include "platform/widgets/look.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace zepir {

void Desktop::showPicture(const QString& file)
{
    file_ = file;
    stretched_ = {};
    viewport()->update();
}

void Desktop::showVersionLine(const QString& text)
{
    versionLine_ = text;
    setAccessibleDescription(text);
    viewport()->update();
}

void Desktop::paintEvent(QPaintEvent*)
{
    const QRect area = viewport()->rect();
    QPainter painter(viewport());
    painter.fillRect(area, look::kBand);
    if (!file_.isEmpty()) {
        if (const QSize pixels = area.size() * devicePixelRatio(); stretched_.size() != pixels) {
            QImageReader reader(file_);
            reader.setScaledSize(pixels);
            stretched_ = QPixmap::fromImageReader(&reader);
        }
        painter.drawPixmap(area, stretched_);
        paintLogo(painter);
    }
    painter.setPen(Qt::darkGray);
    painter.drawText(area.adjusted(8, 0, 0, -8), Qt::AlignLeft | Qt::AlignBottom, versionLine_);
}

/// The logo is drawn from one picture and the product's title, not taken from a file of each year: so the rule that
/// chose the year of that file has nothing to choose from.
void Desktop::paintLogo(QPainter& painter) const
{
    constexpr int kMark = 52;
    const zib2000& product = *oApp.oMojeAplikace;
    QFont font = painter.font();
    font.setPixelSize(26);
    font.setBold(true);

    const QSize area = viewport()->size();
    QRect name(0, 0, QFontMetrics(font).horizontalAdvance(product.cTitulek), kMark);
    name.moveBottomRight(QPoint(area.width(), area.height()) * 0.95);
    painter.save();
    painter.setFont(font);
    painter.setPen(look::kAccent);
    painter.drawText(name, Qt::AlignCenter | Qt::TextDontClip, product.cTitulek);
    QSvgRenderer(sys_dej_img("logo.svg")).render(&painter, QRect(name.left() - kMark - 12, name.top(), kMark, kMark));
    painter.restore();
}

} // namespace zepir
