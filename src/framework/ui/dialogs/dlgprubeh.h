#pragma once

#include "framework/ui/base/zibform.h"

namespace zepir {

/// Takes a window's frame and focus and keeps it above the others. It steps aside when a message or a dialog comes.
void makeProgressWindow(QWidget& window);

/// Tells that a long file operation is running. It holds nothing up, and is shown for as long as it lives.
class dlgprubeh : public zibform {
public:
    enum class Kind { COPY, MOVE, DELETE };

    dlgprubeh(Kind kind, const QString& message);

    /// Also lets the window repaint, so call it now and then.
    void setMessage(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString ZibZprava_;
};

} // namespace zepir
