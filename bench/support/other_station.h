#pragma once

#include <QString>

#include <sys/types.h>

namespace zepir {

/// Another station, a program of its own as in a practice, that saves one row of a table every 20 ms as the program
/// does: with the write lock taken first, waiting for it as long as it takes. It notes the longest that a save waited.
class OtherStation {
public:
    OtherStation(const QString& database, const QString& table);
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;
    ~OtherStation();

    /// Stops it, and returns the longest wait in milliseconds.
    double longestWaitMs();

private:
    pid_t child_ = 0;
    int answer_ = -1;
};

} // namespace zepir
