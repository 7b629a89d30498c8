#include "framework/config/failed_attempts.h"

#include "framework/context/aplikace.h"
#include "platform/core/clock.h"

#include <QHash>

namespace zepir {
namespace {

constexpr std::chrono::milliseconds kFirstDelay{1000};
constexpr std::chrono::milliseconds kLongestDelay{60'000};

QHash<QString, int>& counts()
{
    static QHash<QString, int> failures;
    return failures;
}

} // namespace

FailedAttempts::FailedAttempts(const QString& entry, const QString& who)
    : key_(entry + '\n' + who.trimmed().toUpper() + '\n' + oApp.sys_hostname)
{
}

void FailedAttempts::failed() const
{
    Clock::pause(delayAfter(++counts()[key_]));
}

void FailedAttempts::succeeded() const
{
    counts().remove(key_);
}

int FailedAttempts::failures() const
{
    return counts().value(key_);
}

std::chrono::milliseconds FailedAttempts::delayAfter(int failures)
{
    if (failures <= 0)
        return {};
    std::chrono::milliseconds delay = kFirstDelay;
    for (int each = 1; each < failures && delay < kLongestDelay; ++each)
        delay *= 2;
    return std::min(delay, kLongestDelay);
}

} // namespace zepir
