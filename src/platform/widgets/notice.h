#pragma once

#include <QPointer>
#include <QString>

#include <chrono>

class QLabel;
class QWidget;

namespace zepir {

/// A notice that needs no answer, in the middle of the active window. It does not wait, replaces the one before, and
/// goes at the next key or click, or after `time` (0: no limit).
void notice(const QString& text, std::chrono::milliseconds time = std::chrono::seconds(2));
/// The same, under a control.
void noticeAt(const QWidget* control, const QString& text);
/// The text of the notice now shown, or an empty text.
QString currentNotice();

/// A small centred window with a text, shown while the scope's work goes on.
class WaitWindow {
public:
    explicit WaitWindow(const QString& text);
    ~WaitWindow();
    Q_DISABLE_COPY_MOVE(WaitWindow)

    void setText(const QString& text);

private:
    QPointer<QLabel> label_;
};

/// Lets the windows repaint in the middle of a long piece of work; keys and clicks wait until it is over.
void repaintWindows();

/// Shows a window that a long piece of work is about to follow, and paints it before returning: a window just shown
/// is drawn only once the display has mapped it, and the work would keep it blank.
void showAtOnce(QWidget& window);

} // namespace zepir
