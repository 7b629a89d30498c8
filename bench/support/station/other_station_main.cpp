#include <sqlite3.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

// bench_other_station <database> <table>: saves one row of the table every 20 ms as a station of the program does,
// with the write lock taken first, waiting for it as long as it takes. It writes one byte to its output once the file
// is open, and at SIGTERM the longest wait in milliseconds, as a double.

namespace {

volatile std::sig_atomic_t stopped = 0;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::signal(SIGTERM, [](int) { stopped = 1; });
    // A bench that dies must not leave its station saving for ever.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(argv[1], &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    // It waits as a station of the program does, trying again within a few milliseconds.
    sqlite3_busy_handler(
        database,
        [](void*, int tries) {
            std::this_thread::sleep_for(std::chrono::microseconds(500 + (tries * 7919) % 3000));
            return 1;
        },
        nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const std::string table = argv[2];
    const std::string sql = "BEGIN IMMEDIATE; UPDATE \"" + table +
                            "\" SET _deleted = _deleted WHERE _recno = (SELECT " + "min(_recno) FROM \"" + table +
                            "\"); COMMIT";
    const char ready = 1;
    if (::write(STDOUT_FILENO, &ready, 1) != 1)
        return 1;
    double longest = 0;
    while (!stopped) {
        const auto start = std::chrono::steady_clock::now();
        if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sqlite3_close(database);
    return ::write(STDOUT_FILENO, &longest, sizeof longest) == sizeof longest ? 0 : 1;
}
