#pragma once

#include "framework/ui/base/zibform.h"

#include <QElapsedTimer>

class QProgressBar;

namespace zepir {

/// A small progress window with a text and a bar, which its caller shows and drives.
class frmteplomer : public zibform {
public:
    explicit frmteplomer(const QString& text, const QString& name = "frmteplomer");

    /// Also lets the windows repaint, though not more often than the eye can follow.
    void setProgress(int value, int maximum);

private:
    QProgressBar* zibteplomer_;
    QElapsedTimer sincePainted_;
};

/// Gives database control its progress windows.
void installProgressWindows();

} // namespace zepir
