#pragma once

#include "support/base/answered_boxes.h"
#include "support/driver/fiber.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class QWidget;

namespace zepir {

/// Runs the program's event loop on a fiber, so that the test gets its turn whenever the program waits for the user,
/// however deep in modal windows that is. It also stands in for the window manager that the test platform lacks.
class Stage : public QObject {
public:
    Stage();
    /// Sends away whatever modal windows are left, so that the program's stack unwinds.
    ~Stage() override;

    /// Runs `step` inside the program's loop and returns when the program is idle again, finished or not.
    void play(std::function<void()> step);
    /// Steps that have begun and not returned.
    int unfinishedSteps() const { return unfinished_; }
    /// The window that takes the user's input; null when none is shown.
    QWidget* frontWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aboutToBlock();
    void dismissStrayWindow();
    int modalWindows() const;

    AnsweredBoxes answered_;
    Fiber fiber_;
    QEventLoop loop_;
    QTimer strayWatch_;
    std::vector<QPointer<QWidget>> windows_; ///< in the order they came to the front
    int unfinished_ = 0;
    int rounds_ = 0;
    int quietRounds_ = 0;
    int modalsAtRest_ = 0;
};

} // namespace zepir
