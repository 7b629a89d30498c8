#pragma once

#include <QProgressBar>

namespace zepir {

/// A plain progress bar that `nMaxJednotek` units fill.
class s_therm : public QProgressBar {
public:
    explicit s_therm(int nMaxJednotek = 0, QWidget* parent = nullptr);

    /// A full bar is painted at once. Without a maximum the bar stays empty.
    void go(int units);

private:
    int nMaxJednotek_;
};

/// The bar under a scale of 0, 50 and 100 per cent.
class s_teplo : public QWidget {
public:
    explicit s_teplo(int nMaxJednotek, QWidget* parent = nullptr);

    s_therm* const lneRtut;
};

} // namespace zepir
