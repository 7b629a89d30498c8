#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "support/figures.h"
#include "support/program/program.h"
#include "support/source/sample_source.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zepir {
namespace {

/// The large practice, registered and already opened once today.
void install(Program& program)
{
    createSampleSource(Program::dataSource(), SampleSize::large());
    datzdroj().regdatovyzdroj(Program::dataSource());
    program.launch();
    program.firstLogin();
    program.leavePractice();
    program.quit();
}

/// From the exec of this process to now, by the system's record of its start, in its clock ticks of 10 ms.
double millisecondsSinceExec()
{
    std::ifstream statFile("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime * 1000 - std::stod(field) * 1000 / double(sysconf(_SC_CLK_TCK));
}

struct FreshStart {
    double chooser;
    double open;
};

/// Runs `work` in a child forked before any of the program's own state is made, and returns what it wrote. The child
/// never returns into the benchmark: a failure there unwinding into the parent's copy of the run would go on to
/// measure, print and tear down a second time what belongs to the parent.
template <typename Answer>
Answer inFreshProcess(const std::function<Answer()>& work)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    if (const pid_t child = fork(); child == 0) {
        ::close(ends[0]);
        try {
            const Answer answer = work();
            if (!testing::Test::HasFailure())
                (void)!::write(ends[1], &answer, sizeof answer);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "The fresh process failed: %s\n", failure.what());
        }
        std::fflush(stderr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    } else {
        ::close(ends[1]);
        Answer answer{};
        const bool isWhole = ::read(ends[0], &answer, sizeof answer) == sizeof answer;
        ::close(ends[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(isWhole && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The fresh process failed.";
        return isWhole ? answer : Answer{};
    }
}

} // namespace

/// The same start in a process that has done nothing else. Its chooser counts from the exec of the benchmark, which
/// to the forked child's start has only made the application object.
ZEPIR_FIGURES(freshStart)
{
    static const double untilForked = millisecondsSinceExec();
    inFreshProcess<bool>([] {
        Program program;
        if (!datzdroj::isDataSource(Program::dataSource()))
            install(program);
        return true;
    });
    for (auto _ : state) {
        const FreshStart times = inFreshProcess<FreshStart>([] {
            Program program;
            FreshStart times{};
            times.chooser = millisecondsOf([&] { program.launch(); });
            program.ui.press("O K");
            program.ui.type("Heslo", Program::kPassword);
            times.open = millisecondsOf([&] {
                program.ui.press("OK");
                program.ui.waitUntil([] { return oApp.oScheduler != nullptr; });
            });
            program.leavePractice();
            program.quit();
            return times;
        });
        state.counters["start.fresh_chooser_ms"] = untilForked + times.chooser;
        state.counters["start.fresh_open_ms"] = times.open;
    }
}

ZEPIR_FIGURES(startOfThePractice)
{
    Program program;
    if (!datzdroj::isDataSource(Program::dataSource()))
        install(program);
    for (auto _ : state) {
        state.counters["start.rss_mb"] = peakMegabytesOf([&] {
            state.counters["start.chooser_ms"] = millisecondsOf([&] { program.launch(); });
            program.ui.press("O K");
            program.ui.type("Heslo", Program::kPassword);
            // Checking the password, slow on purpose, is counted too.
            state.counters["start.open_ms"] = millisecondsOf([&] {
                program.ui.press("OK");
                program.ui.waitUntil([] { return oApp.oScheduler != nullptr; });
            });
        });
        program.leavePractice();
        program.quit();
    }
}

} // namespace zepir
