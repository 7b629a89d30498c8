#include "support/crash/crash_points.h"

#include "support/base/accidents.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

int callsLeft = -1;

/// The program's own definitions below come before the C library's, also for SQLite and Qt.
template <typename... Arguments>
int passOn(const char* name, Arguments... arguments)
{
    if (callsLeft >= 0 && callsLeft-- == 0)
        zepir::ChildProcess::crash();
    return reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

} // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    return passOn("rename", from, to);
}

extern "C" int unlink(const char* path) noexcept
{
    return passOn("unlink", path);
}

extern "C" int fsync(int descriptor)
{
    return passOn("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    return passOn("fdatasync", descriptor);
}

namespace zepir {

int crashEverywhere(const std::function<void()>& prepare, const std::function<void()>& work,
                    const std::function<void()>& check, int stride)
{
    constexpr int kMostCrashes = 1000;
    for (int crashes = 0; crashes < kMostCrashes && !testing::Test::HasFailure(); ++crashes) {
        SCOPED_TRACE("killed at call " + std::to_string(crashes * stride));
        prepare();
        ChildProcess child([&](const auto& signal) {
            callsLeft = crashes * stride;
            try {
                work();
            } catch (...) {
                signal();
                throw;
            }
            signal();
        });
        const bool cameToItsEnd = child.waitForSignal();
        EXPECT_EQ(child.waitForEnd(), cameToItsEnd) << "the work failed by itself";
        check();
        if (cameToItsEnd)
            return crashes;
    }
    ADD_FAILURE() << "the work never came to its end";
    return 0;
}

} // namespace zepir
