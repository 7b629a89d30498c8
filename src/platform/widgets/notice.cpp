#include "platform/widgets/notice.h"

#include "platform/widgets/look.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace zepir {
namespace {

constexpr int kNoticeMilliseconds = 4000;

class Bubble : public QLabel {
public:
    explicit Bubble(int margin) : QLabel(nullptr, Qt::ToolTip)
    {
        setObjectName("notice");
        setTextFormat(Qt::PlainText);
        setContentsMargins(margin * 3 / 2, margin, margin * 3 / 2, margin);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextColour(this, Qt::white);
    }

    void showAt(const QString& message, const QWidget* near)
    {
        setText(message);
        setAccessibleName(message);
        adjustSize();
        if (near) {
            move(near->mapToGlobal(QPoint(0, near->height() + 3)));
        } else {
            const QWidget* window = QApplication::activeWindow();
            move((window ? window->geometry() : screen()->availableGeometry()).center() - rect().center());
        }
        show();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter(this).fillRect(rect(), look::kNotice);
        QLabel::paintEvent(event);
    }
};

class PassingBubble : public Bubble {
public:
    PassingBubble() : Bubble(6)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        qApp->installEventFilter(this);
        QTimer::singleShot(kNoticeMilliseconds, this, &QWidget::close);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            close();
        return false;
    }
};

} // namespace

void showNotice(const QString& text, const QWidget* near)
{
    static QPointer<PassingBubble> last;
    if (last)
        last->close();
    last = new PassingBubble;
    last->showAt(text, near);
}

WaitNotice::WaitNotice(const QString& text) : label_(new Bubble(14))
{
    setText(text);
}

WaitNotice::~WaitNotice()
{
    delete label_;
}

void WaitNotice::setText(const QString& text)
{
    static_cast<Bubble*>(label_.data())->showAt(text, nullptr);
    repaintWindows();
}

void repaintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zepir
