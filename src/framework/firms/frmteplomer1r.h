#pragma once

#include <QWidget>

#include <chrono>

class QProgressBar;

namespace zepir {

/// One bare progress bar over a window, for a loop that does not need the whole progress window.
class frmteplomer1r : public QWidget {
public:
    /// Shows itself over the lower part of `over`.
    explicit frmteplomer1r(const QWidget& over, int pct_max = 100);

    /// Repaints at most once a second, so it may be called for every row.
    void setValue(int pct_value);

private:
    QProgressBar* term;
    std::chrono::milliseconds lilast;
};

} // namespace zepir
