#pragma once

#include "platform/core/date.h"
#include "platform/core/error.h"
#include "platform/table/record.h"

#include <QString>

namespace zepir {

inline constexpr char kOperationLog[] = "RAVARODI";

/// One row of the practice's operation log `RAVARODI`. Every call writes at once, within the caller's transaction when
/// there is one, and else in a transaction of its own, so that the row outlives a failed run.
class OperationLogRow {
public:
    /// Starts a row for the logged-in user, here and now.
    explicit OperationLogRow(const QString& akce, int pocet = 0);
    /// A row of an action that began at `at`, written later with the action's results.
    OperationLogRow(const QString& akce, const DateTime& at);
    /// Starts a row here and now for the user named.
    OperationLogRow(const QString& akce, int pocet, const QString& uzivatel);

    void addLine(const QString& line);
    void setErrorCount(int count);

    int id() const { return id_; }
    /// As it is stored now.
    Record read() const;

private:
    void write(const QString& akce, int pocet, const DateTime& at, const QString& uzivatel);

    int id_;
};

/// Logs an operation under the user's name without the blank that begins a system user's. A log that cannot be written
/// must not stop the work, so a failure is only traced.
void nova_ravarodi(const QString& akce, int pocet = 0);
/// Logs a print or an export, but only while the users' work with personal data is monitored.
void zapisakci(const QString& akce);

} // namespace zepir
