#include "platform/widgets/notice.h"

#include "platform/widgets/look.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace zepir {
namespace {

class Bubble : public QLabel {
public:
    Bubble(const char* name, int margin) : QLabel(nullptr, Qt::ToolTip)
    {
        applyLook();
        setObjectName(name);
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
    explicit PassingBubble(int margin) : Bubble("notice", margin)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            close();
        return false;
    }
};

QPointer<PassingBubble> shownNotice;

void showNotice(const QString& text, const QWidget* near, std::chrono::milliseconds time)
{
    if (shownNotice)
        shownNotice->close();
    shownNotice = new PassingBubble(near ? 6 : 14);
    shownNotice->showAt(text, near);
    if (time.count() > 0)
        QTimer::singleShot(time, shownNotice.data(), &QWidget::close);
}

} // namespace

void notice(const QString& text, std::chrono::milliseconds time)
{
    showNotice(text, nullptr, time);
}

void noticeAt(const QWidget* control, const QString& text)
{
    showNotice(text, control, std::chrono::seconds(4));
}

QString currentNotice()
{
    return shownNotice && shownNotice->isVisible() ? shownNotice->text() : QString();
}

WaitWindow::WaitWindow(const QString& text) : label_(new Bubble("waitWindow", 14))
{
    setText(text);
}

WaitWindow::~WaitWindow()
{
    delete label_;
}

void WaitWindow::setText(const QString& text)
{
    static_cast<Bubble*>(label_.data())->showAt(text, nullptr);
    showAtOnce(*label_);
}

void repaintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void showAtOnce(QWidget& window)
{
    constexpr int kMappingLimitMs = 500;
    const bool wasVisible = window.isVisible();
    window.show();
    const QDeadlineTimer deadline(wasVisible ? 0 : kMappingLimitMs);
    while (window.windowHandle() && !window.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    window.repaint();
    repaintWindows();
}

} // namespace zepir
