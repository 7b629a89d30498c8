#pragma once

#include "platform/core/date.h"

#include <chrono>

namespace zepir {

/// The one source of time and of cosmetic pauses. While an object of a derived class lives, it replaces the system's.
class Clock {
public:
    static DateTime now();
    static QDate today() { return now().date(); }
    /// The system's own time, also while a replacement lives.
    static DateTime systemNow();
    /// Monotonic time from an arbitrary start.
    static std::chrono::milliseconds ticks();
    /// Waits only so that the user can see something; windows are painted meanwhile, but take no input.
    static void pause(std::chrono::milliseconds duration);

    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

protected:
    Clock();
    virtual ~Clock();

    virtual DateTime readNow() const = 0;
    virtual std::chrono::milliseconds readTicks() const = 0;
    virtual void wait(std::chrono::milliseconds duration) = 0;

private:
    Clock* replaced_;
};

} // namespace zepir
