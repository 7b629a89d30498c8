#include "support/base/accidents.h"

#include <QScopeGuard>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zepir {
namespace {

quint64 limitFileSize(quint64 size)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const quint64 previous = std::exchange(limit.rlim_cur, size);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

ChildProcess::ChildProcess(const std::function<void(const std::function<void()>&)>& work)
{
    // The child has only this thread: the pool's idle threads, which an earlier test's pictures may have started, would
    // be given its work and never do it.
    QThreadPool::globalInstance()->waitForDone();
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (pid_ > 0) {
        close(ends[1]);
        signals_ = ends[0];
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL); // also when the test itself is killed
    try {
        work([&] { std::ignore = write(ends[1], "!", 1); });
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "child process: %s\n", failure.what());
        _exit(1);
    }
    _exit(0);
}

ChildProcess::~ChildProcess()
{
    kill();
    close(signals_);
}

bool ChildProcess::waitForSignal()
{
    char signal = 0;
    return read(signals_, &signal, 1) == 1;
}

int ChildProcess::exitStatus()
{
    int status = -1;
    if (pid_ > 0)
        waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
}

bool ChildProcess::waitForEnd()
{
    return exitStatus() == 0;
}

bool ChildProcess::kill()
{
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
    const int status = exitStatus();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void ChildProcess::hang()
{
    for (;;)
        pause();
}

void ChildProcess::crash()
{
    raise(SIGKILL);
    hang();
}

FullDisk::FullDisk(qint64 largestFile) : previous_(limitFileSize(largestFile))
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    limitFileSize(previous_);
}

void withRoomOnDisk(const std::function<void()>& write)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const quint64 current = limitFileSize(limit.rlim_max);
    const auto restore = qScopeGuard([current] { limitFileSize(current); });
    write();
}

} // namespace zepir
