#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "support/figures.h"
#include "support/program/program.h"
#include "support/source/sample_source.h"

#include <QCoreApplication>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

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

/// In a process of its own, which the practice's state then leaves with it.
void installOnce()
{
    inFreshProcess<bool>([] {
        Program program;
        if (!datzdroj::isDataSource(Program::dataSource()))
            install(program);
        return true;
    });
}

/// From the exec of the program itself, as a user starts it, to its chooser painted, which the toolkit's record of
/// painting tells on the program's error output. The program is then killed: nothing in the chooser waits to be
/// saved.
double millisecondsToChooserOfProgram()
{
    std::string program = (QCoreApplication::applicationDirPath() + "/zepir").toStdString();
    std::vector<std::string> variables{"QT_LOGGING_RULES=qt.widgets.painting.info=true"};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("QT_LOGGING_RULES="))
            variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), nullptr};

    int ends[2];
    if (::pipe(ends) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool isStarted = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);

    // The chooser's window handed, painted, to the screen.
    constexpr std::string_view kPainted = R"(name="dlgvyberfirmu2"))";
    double painted = 0;
    std::string output;
    char part[4096];
    const auto deadline = start + std::chrono::seconds(20);
    pollfd reading{ends[0], POLLIN, 0};
    while (isStarted && painted == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const ssize_t length =
            left.count() > 0 && ::poll(&reading, 1, int(left.count())) > 0 ? ::read(ends[0], part, sizeof part) : 0;
        if (length <= 0)
            break;
        output.append(part, size_t(length));
        for (size_t end; (end = output.find('\n')) != std::string::npos; output.erase(0, end + 1))
            if (output.starts_with("qt.widgets.painting: Flushing ") && output.substr(0, end).ends_with(kPainted))
                painted = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ::close(ends[0]);
    if (isStarted) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    EXPECT_GT(painted, 0) << "The program did not show its chooser.";
    return painted;
}

} // namespace

/// The same start in a process that has done nothing else. Its chooser counts from the exec of the benchmark, which
/// to the forked child's start has only made the application object, and takes in the driver's own checks of the
/// window; start.program_chooser_ms counts the program alone.
ZEPIR_FIGURES(freshStart)
{
    static const double untilForked = millisecondsSinceExec();
    installOnce();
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

/// What a user waits for: the program `zepir` itself, from its exec to its chooser painted.
ZEPIR_FIGURES(startOfTheProgram)
{
    installOnce();
    for (auto _ : state)
        state.counters["start.program_chooser_ms"] = millisecondsToChooserOfProgram();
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
