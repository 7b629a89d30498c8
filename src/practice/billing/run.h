#pragma once

#include "platform/table/database.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/format/batch_file.h"

#include <map>

// What the monthly batch and the batch of registration forms have in common.

namespace zepir {

/// Lets one run at a time write batches in a practice, which is also what guards the batch and invoice numbers.
class RunLock {
public:
    /// Refused at once while another run holds it.
    static Result<RunLock> take(const Database& database);

    Database database() const { return holder_.database(); }

private:
    explicit RunLock(Cursor holder) : holder_(std::move(holder)) {}

    Cursor holder_;
};

/// Collects all that a run produces, and lets it out in an order that is safe to interrupt anywhere: first the
/// counters, then the files, then the rows that point to them.
class RunOutput final : public Numbering {
public:
    explicit RunOutput(const RunLock& lock);

    int nextBatch() override { return ++nPoslDavka_; }
    QString nextDocument() override;
    /// When all are taken, the last one again, and false.
    std::pair<QString, bool> nextInvoice();

    RunFiles& files() { return files_; }
    /// Gives the row its id, and returns it.
    int addRow(Record row);
    /// The lines of a header row.
    void addRows(std::vector<Record> rows, int id_hlava);

    /// Runs `compose`, which fills this object, and lets its work out. Drawn numbers are spent even when it fails.
    Status produce(const std::function<void()>& compose);

private:
    Status saveCounters() const;

    Database database_;
    int nPoslDavka_;
    QString cFakCislo_;
    QStringList issuedInvoices_;
    RunFiles files_;
    std::vector<Record> rows_;
};

/// A warning for each code that the list of insurers lacks.
QStringList unknownInsurers(const Database& database, const QStringList& codes);

/// A failed transaction, as the user is told of it.
Error notStored(const Error& cause);

} // namespace zepir
