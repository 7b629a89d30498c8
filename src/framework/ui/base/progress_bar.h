#pragma once

#include <QProgressBar>

class QFrame;
class QLabel;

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

/// The bar under a scale of 0, 50 and 100 per cent: the labels on top, a tick below each, and the bar below the
/// ticks, all placed from the scale's own width and height.
class s_teplo : public QWidget {
public:
    explicit s_teplo(int nMaxJednotek, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    s_therm* const lneRtut;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Mark {
        QLabel* label;
        QFrame* tick;
        int width; ///< at least, as the label's text may need more
    };

    int labelWidth(const Mark& mark) const;
    int labelHeight() const;

    Mark marks_[3];
};

} // namespace zepir
