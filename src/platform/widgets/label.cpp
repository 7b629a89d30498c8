#include "platform/widgets/label.h"

#include "platform/widgets/form.h"
#include "platform/widgets/look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace zepir {
namespace {

/// Wraps only beyond a comfortable line; a wrapping QLabel would ask to be a narrow block.
class TextLabel : public QLabel {
public:
    int comfortableWidth() const { return fontMetrics().horizontalAdvance(u'0') * 66; }

    QSize sizeHint() const override
    {
        return wordWrap() ? QSize(comfortableWidth(), heightForWidth(comfortableWidth())) : QLabel::sizeHint();
    }
};

class PictureView : public QWidget {
public:
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        if (picture.isNull()) {
            painter.setPen(QPen(look::kBorder, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        QRect target(QPoint(), picture.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture);
    }
};

} // namespace

ziblbl::ziblbl(Form& form, QWidget* parent, Binding text) : ControlOf(form, parent, new TextLabel, std::move(text))
{
    label()->setTextFormat(Qt::PlainText);
    readOnly();
}

QLabel* ziblbl::label() const
{
    return static_cast<QLabel*>(widget());
}

ziblbl& ziblbl::bold()
{
    QFont font;
    font.setBold(true);
    label()->setFont(font);
    return *this;
}

ziblbl& ziblbl::heading()
{
    QFont font = bold().label()->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label()->setFont(font);
    setTextColour(label(), look::kAccent);
    return *this;
}

ziblbl& ziblbl::note()
{
    setTextColour(label(), look::kMutedText);
    return *this;
}

ziblbl& ziblbl::alarm()
{
    setTextColour(label(), look::kAlarm);
    return bold();
}

ziblbl& ziblbl::centred()
{
    label()->setAlignment(Qt::AlignCenter);
    return wide();
}

ziblbl& ziblbl::top()
{
    label()->setAlignment(Qt::AlignTop);
    return *this;
}

ziblbl& ziblbl::link(Action open)
{
    open_ = std::move(open);
    QFont font;
    font.setUnderline(true);
    label()->setFont(font);
    label()->setCursor(Qt::PointingHandCursor);
    label()->setFocusPolicy(Qt::TabFocus);
    setTextColour(label(), look::kAccent);
    return *this;
}

void ziblbl::display(const Value& value)
{
    auto* text = static_cast<TextLabel*>(label());
    text->setText(toDisplay(value).replace("\r\n", "\n").replace(u'\r', u'\n'));
    if (text->fontMetrics().size(0, text->text()).width() > text->comfortableWidth()) {
        text->setWordWrap(true);
        wide();
    }
}

void ziblbl::setEditing(bool editing)
{
    label()->setAutoFillBackground(false);
    if (editing)
        setBackground(label(), form().preferences().focusColour);
}

bool ziblbl::keyPressed(QKeyEvent& event)
{
    const bool opens = open_ && (isEnter(event) || event.key() == Qt::Key_Space);
    if (opens)
        form().runAction(open_);
    return opens;
}

bool ziblbl::eventFilter(QObject* watched, QEvent* event)
{
    if (!open_ || event->type() != QEvent::MouseButtonPress)
        return Control::eventFilter(watched, event);
    form().runAction(open_);
    return true;
}

zibimg::zibimg(Form& form, QWidget* parent, Binding path, QSize size)
    : ControlOf(form, parent, new PictureView, std::move(path))
{
    widget()->setFixedSize(size);
    readOnly();
}

void zibimg::display(const Value& value)
{
    auto* view = static_cast<PictureView*>(widget());
    // The toolkit caches by name, size and time, so this is cheap and still sees a replaced file.
    view->picture = QPixmap(as<QString>(value));
    view->update();
}

} // namespace zepir
