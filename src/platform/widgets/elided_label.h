#pragma once

#include <QLabel>

namespace zepir {

/// A line of plain text that a narrow window shortens with "…" instead of cutting it off. Its text stays whole, for
/// a tooltip and for whoever reads it; it never widens the window.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(Qt::TextElideMode mode = Qt::ElideRight, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode mode_;
};

} // namespace zepir
