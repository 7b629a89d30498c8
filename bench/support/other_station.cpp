#include "support/other_station.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace zepir {
namespace {

/// The program of the other station, which is built beside the benches.
std::string stationProgram()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_other_station").string();
}

} // namespace

OtherStation::OtherStation(const QString& database, const QString& table)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "No pipe for the other station";
        return;
    }
    const std::string program = stationProgram();
    const QByteArray path = database.toUtf8();
    const QByteArray name = table.toUtf8();
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.constData()),
                               const_cast<char*>(name.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int spawned = posix_spawn(&child_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    answer_ = ends[0];
    // The clock starts with the station saving: it answers once it has the file open.
    char ready = 0;
    if (spawned != 0 || ::read(answer_, &ready, 1) != 1) {
        ADD_FAILURE() << "The other station did not start: " << program;
        if (spawned == 0)
            ::waitpid(child_, nullptr, 0);
        child_ = 0;
        ::close(answer_);
        answer_ = -1;
    }
}

OtherStation::~OtherStation()
{
    longestWaitMs();
}

double OtherStation::longestWaitMs()
{
    double longest = -1;
    if (child_ <= 0)
        return longest;
    ::kill(child_, SIGTERM);
    if (::read(answer_, &longest, sizeof longest) != sizeof longest)
        longest = -1;
    ::waitpid(child_, nullptr, 0);
    ::close(answer_);
    child_ = 0;
    return longest;
}

} // namespace zepir
