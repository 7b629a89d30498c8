#include "practice/attachments/faces.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zepir {

QIcon faceOf(AttachmentState state)
{
    constexpr int kSize = 32;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(2, 2, kSize - 4, kSize - 4));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(11, 12), 2, 2);
    painter.drawEllipse(QPointF(21, 12), 2, 2);
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(9, 21);
    switch (state) {
    case AttachmentState::Present:
        mouth.quadTo(16, 28, 23, 21);
        break;
    case AttachmentState::Elsewhere:
        mouth.lineTo(23, 22);
        break;
    case AttachmentState::Missing:
        mouth.moveTo(9, 25);
        mouth.quadTo(16, 18, 23, 25);
        break;
    }
    painter.drawPath(mouth);
    painter.end();
    return QIcon(picture);
}

} // namespace zepir
