#include "support/figures.h"

#include "framework/context/message_box.h"
#include "platform/os/fonts.h"
#include "support/base/answered_boxes.h"
#include "support/base/sandbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <malloc.h>
#include <time.h>

namespace zepir {
namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    std::set<std::string> failedOnes;

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A measurement that failed in any of its runs prints its reason and none of its figures, which would measure
        // nothing or less than the others.
        for (const Run& run : runs) {
            if (run.error_occurred && failedOnes.insert(run.run_name.function_name).second)
                std::fprintf(stderr, "%s: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
        }
        // A quick run has one repetition, and no median.
        const auto isFigure = [](const Run& run) {
            return run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && run.repetitions == 1);
        };
        for (const Run& run : runs)
            if (isFigure(run) && !failedOnes.contains(run.run_name.function_name))
                for (const auto& [name, counter] : run.counters)
                    std::printf("%s %.2f\n", name.c_str(), counter.value);
        std::fflush(stdout);
    }
};

std::vector<std::function<void()>>& endings()
{
    static std::vector<std::function<void()>> works;
    return works;
}

std::atomic<qint64> syncs = 0;

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <typename Call>
Call original(const char* name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

int repetitionsOf(int runs)
{
    return qEnvironmentVariableIsSet("ZEPIR_BENCH_SCALE") ? 1 : runs;
}

void atTheEnd(std::function<void()> work)
{
    endings().push_back(std::move(work));
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Spent spentOn(const std::function<void()>& work)
{
    const qint64 syncsBefore = syncs.load();
    const double processorBefore = processorMilliseconds();
    const double ms = millisecondsOf(work);
    return {ms, processorMilliseconds() - processorBefore, syncs.load() - syncsBefore};
}

namespace {

/// A line of the process's status, such as "VmHWM:", in megabytes.
double statusMegabytes(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

double peakMegabytesOf(const std::function<void()>& work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets the earlier peak
    work();
    return statusMegabytes("VmHWM:");
}

double peakMegabytesAboveStartOf(const std::function<void()>& work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double start = statusMegabytes("VmRSS:");
    work();
    return statusMegabytes("VmHWM:") - start;
}

} // namespace zepir

// Every sync of the process is counted on its way to the system, SQLite's among them.
extern "C" int fsync(int descriptor)
{
    static const auto call = zepir::original<int (*)(int)>("fsync");
    zepir::syncs.fetch_add(1, std::memory_order_relaxed);
    return call(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto call = zepir::original<int (*)(int)>("fdatasync");
    zepir::syncs.fetch_add(1, std::memory_order_relaxed);
    return call(descriptor);
}

// The fonts are read among the first static objects as the program reads them, so that a fresh start is timed as the
// program makes it; the sandbox's environment is set before, as the reading reads it.
namespace {

struct EarlyStart {
    EarlyStart()
    {
        zepir::Sandbox::prepare();
        zepir::startReadingFonts();
    }
};
[[maybe_unused]] __attribute__((init_priority(101))) const EarlyStart earlyStart;

} // namespace

namespace {

/// A bench has nobody to answer a box but its driver: one that would wait for ever ends the bench with its text.
void failWhenNobodyAnswers(zepir::MessageBox& box)
{
    if (zepir::AnsweredBoxes::areAnswered())
        return;
    std::fprintf(stderr, "A message box that nobody answers: %s: %s\n", qPrintable(box.windowTitle()),
                 qPrintable(box.text()));
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    zepir::setWaitingBoxHook(failWhenNobodyAnswers);
    benchmark::Initialize(&argc, argv);
    const zepir::Sandbox sandbox(argc, argv);
    zepir::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto work = zepir::endings().rbegin(); work != zepir::endings().rend(); ++work)
        (*work)();
    return testing::Test::HasFailure() || !reporter.failedOnes.empty() ? 1 : 0;
}
