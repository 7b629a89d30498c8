#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace zepir {

/// The animation that tells that work is going on. It runs while it is shown.
class zibkostka : public QWidget {
public:
    /// `picture` stands in the middle of the ring.
    explicit zibkostka(QWidget* parent, QIcon picture = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QIcon picture_;
    QTimer frames_;
};

} // namespace zepir
