#include "platform/core/clock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace zepir {
namespace {

Clock* replacement = nullptr;

constexpr qint64 kDaySeconds = 24 * 60 * 60;
constexpr qint64 kUnixEpoch = 2440588; // as a Julian day

} // namespace

/// Looking up the time zone costs more than writing a row, so its offset is taken again only once a minute: a change
/// of summer time shows at most a minute late.
DateTime Clock::systemNow()
{
    struct Offset {
        qint64 validUntil = 0;
        qint64 seconds = 0;
    };
    thread_local Offset offset;
    const qint64 utc = QDateTime::currentSecsSinceEpoch();
    if (utc >= offset.validUntil) {
        offset.seconds = QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc();
        offset.validUntil = utc - utc % 60 + 60;
    }
    const qint64 local = utc + offset.seconds;
    const qint64 day = local >= 0 ? local / kDaySeconds : (local - kDaySeconds + 1) / kDaySeconds;
    return DateTime(QDate::fromJulianDay(kUnixEpoch + day),
                    QTime::fromMSecsSinceStartOfDay(int(local - day * kDaySeconds) * 1000));
}

Clock::Clock() : replaced_(std::exchange(replacement, this)) {}

Clock::~Clock()
{
    replacement = replaced_;
}

DateTime Clock::now()
{
    return replacement ? replacement->readNow() : systemNow();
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
