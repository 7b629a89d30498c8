#pragma once

#include <QString>

#include <chrono>

namespace zepir {

/// Slows down whoever guesses a password or a code: each failure for one entry and one name at this station makes
/// the next try wait longer, until a right answer is given.
class FailedAttempts {
public:
    /// `entry` tells apart the login, the main administrator's prompt, the lock screen and the service code; `who`
    /// is the login name, which the station's own name completes.
    FailedAttempts(const QString& entry, const QString& who);

    /// Counts one more failure and waits as long as the failures so far have earned; the window stays painted but
    /// takes no input meanwhile.
    void failed() const;
    void succeeded() const;
    int failures() const;

    /// 1 s after the first failure, doubled after each further one, at most a minute.
    static std::chrono::milliseconds delayAfter(int failures);

private:
    QString key_;
};

} // namespace zepir
