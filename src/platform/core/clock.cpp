#include "platform/core/clock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace zepir {
namespace {

Clock* replacement = nullptr;

} // namespace

Clock::Clock() : replaced_(std::exchange(replacement, this)) {}

Clock::~Clock()
{
    replacement = replaced_;
}

DateTime Clock::now()
{
    return replacement ? replacement->readNow() : DateTime(QDateTime::currentDateTime());
}

std::chrono::milliseconds Clock::ticks()
{
    using namespace std::chrono;
    return replacement ? replacement->readTicks() : duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

void Clock::pause(std::chrono::milliseconds duration)
{
    if (replacement)
        return replacement->wait(duration);
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zepir
