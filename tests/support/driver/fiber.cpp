#include "support/driver/fiber.h"

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZEPIR_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPIR_ASAN
#endif
#endif

#ifdef ZEPIR_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace zepir {
namespace {

constexpr std::size_t kStackSize = 16 << 20;

Fiber* resumed = nullptr;

// The address sanitizer must be told whenever the stack changes under it.
#ifdef ZEPIR_ASAN
constexpr auto leaveStack = __sanitizer_start_switch_fiber;
constexpr auto arriveOnStack = __sanitizer_finish_switch_fiber;
#else
void leaveStack(void**, const void*, std::size_t) {}
void arriveOnStack(void*, const void**, std::size_t*) {}
#endif

} // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)),
      stack_(mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0))
{
    getcontext(&inside_);
    inside_.uc_stack.ss_sp = stack_;
    inside_.uc_stack.ss_size = kStackSize;
    inside_.uc_link = &outside_;
    makecontext(&inside_, &Fiber::enter, 0);
}

Fiber::~Fiber()
{
    munmap(stack_, kStackSize);
}

void Fiber::enter()
{
    Fiber& self = *resumed;
    arriveOnStack(nullptr, &self.outerStack_, &self.outerStackSize_);
    self.body_();
    self.finished_ = true;
    leaveStack(nullptr, self.outerStack_, self.outerStackSize_);
}

void Fiber::resume()
{
    if (finished_)
        return;
    resumed = this;
    running_ = true;
    void* frames = nullptr;
    leaveStack(&frames, stack_, kStackSize);
    swapcontext(&outside_, &inside_);
    arriveOnStack(frames, nullptr, nullptr);
    running_ = false;
}

void Fiber::suspend()
{
    void* frames = nullptr;
    leaveStack(&frames, outerStack_, outerStackSize_);
    swapcontext(&inside_, &outside_);
    arriveOnStack(frames, &outerStack_, &outerStackSize_);
}

} // namespace zepir
