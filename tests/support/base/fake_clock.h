#pragma once

#include "platform/core/clock.h"

namespace zepir {

/// While it lives, time stands still but for `advance`, and a pause takes no real time.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDate date = QDate(2025, 4, 5), QTime time = QTime(10, 0)) : start_(date, time) {}

    void advance(std::chrono::milliseconds duration) { elapsed_ += duration; }

private:
    DateTime readNow() const override { return start_.addSecs(elapsed_.count() / 1000); }
    std::chrono::milliseconds readTicks() const override { return elapsed_; }
    void wait(std::chrono::milliseconds duration) override { advance(duration); }

    DateTime start_;
    std::chrono::milliseconds elapsed_{0};
};

} // namespace zepir
