#include "framework/context/status.h"

#include "framework/context/aplikace.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace zepir {
namespace {

/// A floating label that never takes the focus.
class FloatingText : public QLabel {
public:
    FloatingText(const char* name, const QString& text) : QLabel(topWindow(), Qt::ToolTip)
    {
        setObjectName(name);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(14);
        setText(text);
    }
};

void showCentred(QLabel& label)
{
    label.adjustSize();
    const QWidget* over = label.parentWidget();
    const QRect area = over ? over->window()->geometry() : label.screen()->availableGeometry();
    label.move(area.center() - label.rect().center());
    label.show();
}

class Notice : public FloatingText {
public:
    explicit Notice(const QString& text) : FloatingText("notice", text)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            close();
        return false;
    }
};

QPointer<Notice> shownNotice;

void showProgress(int position, int maximum)
{
    if (oApp.oStatusBar)
        oApp.oStatusBar->showProgress(position, maximum);
}

} // namespace

void statusText(const QString& text)
{
    if (oApp.oStatusBar)
        oApp.oStatusBar->showText(text);
}

StatusProgress::StatusProgress(int maximum) : maximum_(maximum)
{
    step(0);
}

StatusProgress::~StatusProgress()
{
    showProgress(0, 0);
}

void StatusProgress::step(int position) const
{
    showProgress(position, maximum_);
}

WaitWindow::WaitWindow(const QString& text) : window_(new FloatingText("waitWindow", text))
{
    setText(text);
}

WaitWindow::~WaitWindow()
{
    delete window_;
}

void WaitWindow::setText(const QString& text)
{
    if (!window_)
        return;
    window_->setText(text);
    showCentred(*window_);
    // The caller is about to block, so paint now; but the user must not start anything else meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void notice(const QString& text, std::chrono::milliseconds time)
{
    if (shownNotice)
        shownNotice->close();
    shownNotice = new Notice(text);
    showCentred(*shownNotice);
    if (time.count() > 0)
        QTimer::singleShot(time, shownNotice.data(), &QWidget::close);
}

QString currentNotice()
{
    return shownNotice && shownNotice->isVisible() ? shownNotice->text() : QString();
}

} // namespace zepir
