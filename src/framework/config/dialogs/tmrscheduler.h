#pragma once

#include <QTimer>

#include <chrono>

namespace zepir {

/// Ticks while a practice is open, and locks the application when it has had no input for the set time.
class tmrscheduler : public QObject {
public:
    explicit tmrscheduler(std::chrono::seconds interval = std::chrono::seconds(10));

    void Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer timer_;
    /// Of this program only: not every desktop tells a program how long the user has been idle in the others.
    std::chrono::milliseconds lastInput_;
};

/// Adds `oApp.oScheduler`, or removes it.
void scheduler(bool on);

} // namespace zepir
