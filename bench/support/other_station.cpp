#include "support/other_station.h"

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace zepir {
namespace {

volatile std::sig_atomic_t stopped = 0;

[[noreturn]] void save(const QByteArray& path, const QByteArray& table, int answer)
{
    std::signal(SIGTERM, [](int) { stopped = 1; });
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.constData(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // It waits as a station of the program does, trying again within a few milliseconds.
    sqlite3_busy_handler(
        database,
        [](void*, int tries) {
            std::this_thread::sleep_for(std::chrono::microseconds(500 + (tries * 7919) % 3000));
            return 1;
        },
        nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const QByteArray sql = "BEGIN IMMEDIATE; UPDATE \"" + table + "\" SET _deleted = _deleted WHERE _recno = (SELECT " +
                           "min(_recno) FROM \"" + table + "\"); COMMIT";
    double longest = 0;
    while (!stopped) {
        const auto start = std::chrono::steady_clock::now();
        if (sqlite3_exec(database, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sqlite3_close(database);
    (void)!::write(answer, &longest, sizeof longest);
    _exit(0);
}

} // namespace

OtherStation::OtherStation(const QString& database, const QString& table)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    const QByteArray path = database.toUtf8();
    const QByteArray name = table.toUtf8();
    child_ = fork();
    if (child_ == 0) {
        ::close(ends[0]);
        save(path, name, ends[1]);
    }
    ::close(ends[1]);
    answer_ = ends[0];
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
