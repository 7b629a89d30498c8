#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace zepir {

/// A function with a stack of its own on the calling thread, which can stop half-way and go on later.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the body until it calls suspend() or returns.
    void resume();
    void suspend();

    bool isRunning() const { return running_; }
    bool hasFinished() const { return finished_; }

private:
    static void enter();

    std::function<void()> body_;
    void* stack_;
    ucontext_t inside_{};
    ucontext_t outside_{};
    const void* outerStack_ = nullptr;
    std::size_t outerStackSize_ = 0;
    bool running_ = false;
    bool finished_ = false;
};

} // namespace zepir
