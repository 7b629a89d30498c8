#pragma once

#include "framework/ui/base/zibform.h"

namespace zepir {

class s_therm;

/// Gives a window a thin line for its frame and keeps it on top, without the focus.
/// It steps aside when a message or a dialog comes.
void makeProgressWindow(QWidget& window);

/// Tells that a long file operation is running. It holds nothing up, and is shown for as long as it lives.
class dlgprubeh : public zibform {
public:
    enum class Kind { COPY, MOVE, DELETE };

    dlgprubeh(Kind kind, const QString& message);

    /// Also lets the window repaint, so call it now and then.
    void setMessage(const QString& message);
    /// A bar of `steps` under the message, which setMessage shows filled to `step`.
    void addBar(int steps);
    void setStep(int step);

private:
    QString ZibZprava_;
    s_therm* bar_ = nullptr;
};

} // namespace zepir
