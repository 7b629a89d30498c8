#include "framework/ui/base/decorations.h"

#include "platform/widgets/icons.h"
#include "platform/widgets/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace zepir {
namespace {

constexpr int kBannerWidth = 40;
constexpr int kPictureSize = 32;

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

Banner::Banner(QWidget* parent) : QWidget(parent)
{
    setObjectName("imgZib");
    setFixedWidth(kBannerWidth);
}

void Banner::paintEvent(QPaintEvent* /*event*/)
{
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, look::kAccent.darker(115));
    shade.setColorAt(1, QColor(0x2f, 0xa3, 0xb8));
    QPainter painter(this);
    painter.fillRect(rect(), shade);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 26));
    for (const int radius : {46, 78, 118})
        painter.drawEllipse(QPoint(-14, height() + 6), radius, radius);
}

zibthemedtitlebar::zibthemedtitlebar(QWidget* window, const QString& description, const QString& picture)
    : QWidget(window)
{
    setObjectName("Zibthemedtitlebar");
    auto* image = new QLabel(this);
    image->setPixmap(icon(picture).pixmap(kPictureSize));

    QLabel* title = plainLabel(window->windowTitle(), this);
    connect(window, &QWidget::windowTitleChanged, title, &QLabel::setText);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(look::kMargin, 10, look::kMargin, 11);
    grid->setHorizontalSpacing(look::kMargin);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    grid->addWidget(image, 0, 0, 2, 1);
    grid->addWidget(title, 0, 1, description.isEmpty() ? 2 : 1, 1);
    if (!description.isEmpty()) {
        QLabel* line = plainLabel(description, this);
        setTextColour(line, look::kMutedText);
        grid->addWidget(line, 1, 1);
    }
}

void zibthemedtitlebar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), look::kLine);
    painter.fillRect(rect().adjusted(0, 0, 0, -1), Qt::white);
}

} // namespace zepir
