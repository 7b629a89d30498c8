#include "platform/widgets/label.h"

#include "platform/widgets/form.h"
#include "platform/widgets/look.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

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
    void showFile(const QString& path)
    {
        const QFileInfo file(path);
        const auto changed = file.lastModified();
        if (path == path_ && changed == changed_)
            return;
        path_ = path;
        changed_ = changed;
        picture_ = path.endsWith(".svg", Qt::CaseInsensitive) ? drawn(path) : QPixmap(path);
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        if (picture_.isNull()) {
            painter.setPen(QPen(look::kBorder, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        QRect target(QPoint(), picture_.deviceIndependentSize().toSize().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);
    }

private:
    /// A drawing is rendered once at the size shown, as sharp as the screen allows.
    QPixmap drawn(const QString& path) const
    {
        QSvgRenderer drawing(path);
        if (!drawing.isValid())
            return {};
        const qreal ratio = devicePixelRatioF();
        QImage image(drawing.defaultSize().scaled(size() * ratio, Qt::KeepAspectRatio),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    QString path_;
    QDateTime changed_;
    QPixmap picture_;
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
    // The same file again is not read again, unless it was replaced.
    static_cast<PictureView*>(widget())->showFile(as<QString>(value));
}

} // namespace zepir
