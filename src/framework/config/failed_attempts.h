#pragma once

#include <QString>

#include <chrono>

namespace zepir {

class zumpa;

/// Slows down whoever guesses a password or a code: each failure for one entry and one name at this station makes
/// the next try wait longer, until a right answer is given. The count and the end of its wait are kept in the settings
/// table of the password's owner, so that neither a restart nor a second instance of the program starts afresh.
class FailedAttempts {
public:
    /// `store` holds what is guessed at: a practice's settings for its users' passwords, the data source's for the
    /// main administrator's and the service code; as a practice's users are its own, a name that two practices both
    /// have is counted in each apart. Only the service code is asked before any store is open, and is then counted
    /// in this program alone. `entry` tells apart the login, the main administrator's prompt, the lock screen and
    /// the service code; `who` is the login name, which the station's own name completes. Waits first for what is
    /// left of the wait that earlier failures earned, which a program closed meanwhile did not sit out.
    FailedAttempts(zumpa* store, const QString& entry, const QString& who);

    /// Counts one more failure and waits as long as the failures so far have earned; the window stays painted but
    /// takes no input meanwhile.
    void failed() const;
    void succeeded() const;
    int failures() const;

    /// 1 s after the first failure, doubled after each further one, at most a minute.
    static std::chrono::milliseconds delayAfter(int failures);

private:
    zumpa* store_;
    QString entry_;
    QString who_;
    QString station_;
};

} // namespace zepir
