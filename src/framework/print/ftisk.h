#pragma once

#include "platform/report/document.h"

class QWidget;

namespace zepir {

/// Prints the window that has the keyboard focus as a picture on one page, as large as it is on the screen, with its
/// frame where the desktop lets us take one. Any form may use it; it shows nothing of its own.
class ftisk {
public:
    /// The user picks the printer first.
    bool vybirat_tiskarnu = false;
    /// Empty: the default printer.
    QString printername;

    /// False when nothing was printed.
    bool tisk();

    /// The page that `tisk` prints of `window`, the picture `offset` millimetres from the sheet's corner.
    static Document pageOf(QWidget& window, QPointF offset = {});
};

} // namespace zepir
