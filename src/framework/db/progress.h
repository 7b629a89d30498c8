#pragma once

#include "platform/core/error.h"

#include <functional>
#include <memory>

namespace zepir {

/// Tells the user that database control is at work, for as long as it lives. The windows lie above this library, and
/// are supplied by `setProgressWindows`; without them nothing is shown.
class Progress {
public:
    /// The picture of a `dlgprubeh`, or the bar of a `frmteplomer`.
    enum class Kind { COPY, MOVE, DELETE, BAR };

    class Window {
    public:
        virtual ~Window() = default;
        virtual void display(const QString& message, int done, int total) = 0;
    };
    using WindowFactory = std::function<std::unique_ptr<Window>(Kind, const QString& message)>;

    Progress(Kind kind, const QString& message);

    void setMessage(const QString& message);
    /// Also lets the windows repaint, so call it now and then.
    void step(int done = 0, int total = 0);
    /// The window stays on top of everything, so it must go before a message comes.
    void hide() { window_.reset(); }

private:
    QString message_;
    std::unique_ptr<Window> window_;
};

void setProgressWindows(Progress::WindowFactory factory);

/// Whether it is a success. An error is shown as a fatal message, unless its text is empty because the user has been
/// told already.
bool shown(const Status& status);

/// Runs `work` under a progress window, and treats its error or `Failure` as `shown` does.
bool runWithProgress(Progress::Kind kind, const QString& message, const std::function<Status(Progress&)>& work);

} // namespace zepir
