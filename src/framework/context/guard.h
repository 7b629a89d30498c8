#pragma once

#include "platform/core/error.h"

#include <QString>

#include <functional>

namespace zepir {

/// An unexpected error, as the error dialog shows it.
struct ErrorReport {
    int number = 0;
    QString message;
    QString procedure;
    QString sourceLine;
    int lineNumber = 0;
};

enum class ErrorAnswer { Retry = 2, Ignore = 3, Quit = 4 };

/// What the global handler needs from above; `framework/app` sets both.
struct ErrorHooks {
    /// Until it is set the program is still starting, and any error ends it with an apology.
    std::function<ErrorAnswer(const ErrorReport&)> showDialog;
    /// Ends the process at once: nothing is saved from a state that can't be trusted.
    std::function<void()> quit;
};
ErrorHooks& errorHooks();

/// Runs a user's action. An exception unwinds it, so that its guards undo transactions and locks, and goes to the
/// global handler; "retry" then runs the action again from its start. False when the action was abandoned.
bool guarded(const std::function<void()>& action) noexcept;

/// Wraps `action` for `QObject::connect`.
inline auto guardedSlot(std::function<void()> action)
{
    return [action = std::move(action)] { guarded(action); };
}

/// Inside a `catch`: hands the exception to the global handler, unless the user has answered it already. True when he
/// wants to try again.
bool handleCurrentException() noexcept;

/// The global handler: journals the error and asks the user. True when he wants to try again.
bool on_error_glo(const ErrorReport& error);

/// One attempt at a record that another station holds: journals it and asks whether to try again. With nobody at the
/// keyboard the question says yes after five seconds of the `Clock`, so the attempts go on five seconds apart.
bool askToRetryLock(const ErrorReport& conflict);

/// What the table layer asks when a lock or a file stays busy: the lock question. Its "Ne" throws the conflict as
/// `answered`, which the guard abandons without journalling it or asking again.
bool retryAfterConflict(const Error& conflict);

} // namespace zepir
