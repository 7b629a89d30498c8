#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace zepir {

/// The animation that tells that work is going on. It runs while it is shown, or, without `lplayoninit`, while its
/// owner lets it.
class zibkostka : public QWidget {
public:
    /// `picture` stands in the middle of the ring.
    explicit zibkostka(QWidget* parent, QIcon picture = {});

    /// Which of the two animations: 1 one arc, 2 two arcs.
    int ncisloavi = 1;
    /// False leaves the panel still until the owner calls play().
    bool lplayoninit = true;
    /// Between two frames.
    static constexpr std::chrono::milliseconds kFrame{40};

    void play();
    void stop();
    bool isPlaying() const { return frames_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QIcon picture_;
    QTimer frames_;
};

} // namespace zepir
