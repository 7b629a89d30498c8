#pragma once

#include "platform/core/error.h"
#include "platform/table/record.h"

#include <QString>

namespace zepir {

/// One row of the practice's operation log `RAVARODI`. Every call writes at once, so that the row outlives a failed
/// run; make none inside a transaction.
class OperationLogRow {
public:
    /// Starts a row for the logged-in user, here and now.
    explicit OperationLogRow(const QString& akce, int pocet = 0);

    void addLine(const QString& line);
    void setErrorCount(int count);

    int id() const { return id_; }
    /// As it is stored now.
    Record read() const;

private:
    int id_;
};

/// Logs an operation. A log that cannot be written must not stop the work, so a failure is only traced.
void nova_ravarodi(const QString& akce, int pocet = 0);
/// Logs a print or an export, but only while the users' work with personal data is monitored.
void zapisakci(const QString& akce);

} // namespace zepir
