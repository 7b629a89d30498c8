#include "framework/selection/small_controls.h"

#include "platform/widgets/icons.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace zepir {
namespace {

constexpr int kPictureSize = 24;
const QColor kLinkColour(0, 128, 255);

} // namespace

imgbutton::imgbutton(const QString& cfilenormal, const QString& cfilenormalfocused, const QString& cfilepushed,
                     const QString& cfilepushedfocused, QWidget* parent)
    : QLabel(parent), normal_(cfilenormal), normalFocused_(cfilenormalfocused), pushed_(cfilepushed),
      pushedFocused_(cfilepushedfocused)
{
    setObjectName("imgbutton");
    showPicture(false);
}

void imgbutton::showPicture(bool focused)
{
    shown_ = lpushed_ ? (focused ? pushedFocused_ : pushed_) : (focused ? normalFocused_ : normal_);
    setPixmap(icon(shown_).pixmap(kPictureSize));
}

void imgbutton::enterEvent(QEnterEvent* event)
{
    showPicture(true);
    QLabel::enterEvent(event);
}

void imgbutton::leaveEvent(QEvent* event)
{
    showPicture(false);
    QLabel::leaveEvent(event);
}

void imgbutton::mousePressEvent(QMouseEvent* event)
{
    lpushed_ = !lpushed_;
    showPicture(true);
    QLabel::mousePressEvent(event);
}

lblhypertext::lblhypertext(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setObjectName("lblhypertext");
    setCursor(Qt::PointingHandCursor);
    look(false);
}

void lblhypertext::look(bool hovered)
{
    QFont shape = font();
    shape.setUnderline(hovered);
    setFont(shape);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, hovered ? kLinkColour : QColor(Qt::black));
    setPalette(colours);
}

void lblhypertext::enterEvent(QEnterEvent* event)
{
    look(true);
    QLabel::enterEvent(event);
}

void lblhypertext::leaveEvent(QEvent* event)
{
    look(false);
    QLabel::leaveEvent(event);
}

tbrresult::tbrresult(QWidget* parent) : QToolBar("Výsledek rychlého vyhledávání", parent), result_(new QLabel("..."))
{
    setObjectName("tbrresult");
    setFloatable(true);
    auto* cntresult = new QWidget;
    cntresult->setObjectName("cntresult");
    auto* layout = new QHBoxLayout(cntresult);
    layout->setContentsMargins(4, 2, 4, 2);
    result_->setObjectName("lblResult");
    layout->addWidget(result_);
    addWidget(cntresult);
}

} // namespace zepir
