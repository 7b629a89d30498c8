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
#include <cstdlib>
#include <string>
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

/// Set in a fresh copy of this benchmark, which only tells when it reached the figure.
constexpr char kFreshCopy[] = "ZEPIR_FRESH_COPY";

/// The same in every process of the machine.
double monotonicMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A program started with this process's environment, one variable put first, and its error or standard output
/// read by the caller.
struct Spawned {
    pid_t child = 0;
    int output = -1;
    double startedAt = 0;

    Spawned(std::string program, const std::vector<std::string>& arguments, const std::string& variable, int stream)
    {
        const std::string name = variable.substr(0, variable.find('=') + 1);
        std::vector<std::string> variables{variable};
        for (char** other = environ; *other; ++other)
            if (!std::string_view(*other).starts_with(name))
                variables.emplace_back(*other);
        std::vector<char*> environment;
        for (std::string& each : variables)
            environment.push_back(each.data());
        environment.push_back(nullptr);
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        int ends[2];
        if (::pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        startedAt = monotonicMilliseconds();
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environment.data()) != 0)
            child = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output = ends[0];
    }
    Spawned(const Spawned&) = delete;
    Spawned& operator=(const Spawned&) = delete;

    ~Spawned()
    {
        if (output >= 0)
            ::close(output);
        if (child != 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

    /// Lets it end by itself, so that it removes what it made.
    void awaitEnd()
    {
        if (const pid_t running = std::exchange(child, 0); running != 0)
            ::waitpid(running, nullptr, 0);
    }

    /// The next line of the output, read until the deadline; empty at its end.
    std::string nextLine(std::chrono::steady_clock::time_point deadline)
    {
        std::string::size_type end;
        while (child != 0 && (end = buffered_.find('\n')) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd reading{output, POLLIN, 0};
            char part[4096];
            const ssize_t length =
                left.count() > 0 && ::poll(&reading, 1, int(left.count())) > 0 ? ::read(output, part, sizeof part) : 0;
            if (length <= 0)
                return {};
            buffered_.append(part, size_t(length));
        }
        if (child == 0)
            return {};
        std::string line = buffered_.substr(0, end);
        buffered_.erase(0, end + 1);
        return line;
    }

private:
    std::string buffered_;
};

/// From the exec of a fresh copy of this benchmark to the start of this figure in it, which the copy tells on its
/// output before it ends.
double millisecondsToFigureOfFreshCopy()
{
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    Spawned copy(self, {"--benchmark_filter=^freshStart/"}, std::string(kFreshCopy) + "=1", STDOUT_FILENO);
    const std::string told = copy.nextLine(std::chrono::steady_clock::now() + std::chrono::seconds(20));
    EXPECT_FALSE(told.empty()) << "The fresh copy of the benchmark did not answer.";
    copy.awaitEnd();
    return told.empty() ? 0 : std::stod(told) - copy.startedAt;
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
    const std::string program = (QCoreApplication::applicationDirPath() + "/zepir").toStdString();
    Spawned spawned(program, {}, "QT_LOGGING_RULES=qt.widgets.painting.info=true", STDERR_FILENO);

    // The chooser's window handed, painted, to the screen.
    constexpr std::string_view kPainted = R"(name="dlgvyberfirmu2"))";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    double painted = 0;
    for (std::string line; painted == 0 && !(line = spawned.nextLine(deadline)).empty();)
        if (line.starts_with("qt.widgets.painting: Flushing ") && line.ends_with(kPainted))
            painted = monotonicMilliseconds() - spawned.startedAt;
    EXPECT_GT(painted, 0) << "The program did not show its chooser.";
    return painted;
}

} // namespace

/// The same start in a process that has done nothing else. Its chooser counts from the exec of the benchmark, which
/// to the forked child's start has only made the application object, and takes in the driver's own checks of the
/// window; start.program_chooser_ms counts the program alone. That first part is timed in a fresh copy of the
/// benchmark, which the system's record of a process's start, in steps of 10 ms, would tell too roughly.
ZEPIR_FIGURES(freshStart)
{
    if (std::getenv(kFreshCopy)) {
        static const bool told = std::printf("%.3f\n", monotonicMilliseconds()) > 0 && std::fflush(stdout) == 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(told);
        return;
    }
    installOnce();
    for (auto _ : state) {
        const double untilForked = millisecondsToFigureOfFreshCopy();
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
