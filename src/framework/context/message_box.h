#pragma once

#include "framework/context/msg.h"

#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>

class QProgressBar;

namespace zepir {

/// The one window behind all of `msg`: Czech buttons, and an optional countdown that presses the default one.
class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const QString& text, std::initializer_list<Answer> buttons,
               Answer preselected);

    /// Both are the last button unless they are set.
    void answerEscapeWith(Answer answer) { escape_ = answer; }
    void answerCloseBoxWith(Answer answer) { closeBox_ = answer; }

    /// Moving the mouse over the window stops the countdown for good. A time-out of 0 starts none. The time is the
    /// `Clock`'s, so that a test decides when nobody has answered.
    void countDown(int timeoutMs);

    Answer ask();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();

    std::map<Answer, QPushButton*> buttons_;
    Answer escape_;
    Answer closeBox_;
    QTimer timer_;
    QProgressBar* bar_ = nullptr;
    std::chrono::milliseconds deadline_{0};
};

/// Told of each box as it begins to wait for its answer. A bench or a test where nobody answers sets it, so that such
/// a box fails with its text rather than waiting for ever.
void setWaitingBoxHook(std::function<void(MessageBox&)> hook);

} // namespace zepir
