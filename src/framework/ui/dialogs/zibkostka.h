#pragma once

#include <QTimer>
#include <QWidget>

namespace zepir {

/// The animation that tells that work is going on. It runs while it is shown.
class zibkostka : public QWidget {
public:
    explicit zibkostka(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer frames_;
};

} // namespace zepir
