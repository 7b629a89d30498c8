#include "support/plain_wait.h"

#include <QRandomGenerator>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace zepir {
namespace {

constexpr auto kLongest = std::chrono::minutes(1);

/// The same pauses as the project's, counted from the first of each wait.
int waitBriefly(void*, int tries)
{
    thread_local std::chrono::steady_clock::time_point began;
    if (tries == 0)
        began = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(500, 3500)));
    return std::chrono::steady_clock::now() - began < kLongest;
}

} // namespace

void waitAsTheProjectDoes(sqlite3* database)
{
    sqlite3_busy_handler(database, waitBriefly, nullptr);
}

} // namespace zepir
