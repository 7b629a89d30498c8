#pragma once

#include "platform/core/error.h"

#include <QString>

namespace zepir {

/// The event journal of a practice and the developers' trace: text files in Windows-1250, one line per entry.
/// A line that cannot be written is dropped, as logging must never stop the work.
class zurnal {
public:
    /// `folder` holds `zurnal.log`. The system journal has none and serves only the trace.
    explicit zurnal(const QString& folder = {});

    void udalost(const QString& event) const;

    /// Starts the journal afresh.
    Status vymaz() const;

    /// The trace is written only in development runs and for beta users.
    static bool isTracing();
    static void logger(const QString& text);

private:
    QString path_;
};

/// Records an event in the open practice's journal, if a practice is open.
void journalEvent(const QString& event);

/// Records, for support, something that went wrong with the data, in the user's log of system events.
void sys_logger(const QString& text);

} // namespace zepir
