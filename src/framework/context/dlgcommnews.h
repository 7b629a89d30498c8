#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>

namespace zepir {

class zibkostka;

/// The waiting window of a network request: always on top, with the animation, until the scope ends.
class dlgcommnews {
public:
    dlgcommnews();
    ~dlgcommnews();
    Q_DISABLE_COPY_MOVE(dlgcommnews)

    QWidget* window() const { return window_; }
    zibkostka* animation() const { return animation_; }

    /// Draws the next frame of the window now shown, if any: a request blocks the event loop that would draw it.
    static void tickShown();

private:
    QPointer<QWidget> window_;
    zibkostka* animation_ = nullptr;
    std::chrono::milliseconds drawn_{}; ///< when its last frame was drawn
};

} // namespace zepir
