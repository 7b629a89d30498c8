#pragma once

#include "platform/table/database.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/format/batch_file.h"

// What the monthly batch and the batch of registration forms have in common.

namespace zepir {

class Feedback;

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
/// counters, then the files aside, then in one transaction the rows that point to them with whatever the run closes,
/// and last the files' names. A run cut off before the commit leaves nothing; one cut off after it is finished by the
/// next `RunLock::take`.
class RunOutput final : public Numbering {
public:
    explicit RunOutput(const RunLock& lock);
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    Database database() const { return database_; }

    int nextBatch() override { return ++nPoslDavka_; }
    QString nextDocument() override;
    /// When all are taken, the last one again, and false.
    std::pair<QString, bool> nextInvoice();

    /// Adds a file, and returns the path for the field `recordedIn` of its row in an overview. `handedOver` is the
    /// day on which such a row's files went to the insurer.
    template <typename Table>
    QString addFile(const QString& folder, const QString& name, const QByteArray& bytes,
                    Field<Table, QString> recordedIn, Field<Table, QDate> handedOver)
    {
        const QString path = files_.add(folder, name, bytes);
        if (path.isEmpty() || !fileExists(path))
            return path;
        // What is there now is the work of the last run that recorded it.
        const auto earlier = database_.matching(recordedIn, path).inStoredOrder().last();
        if (earlier && (*earlier)[handedOver].isNull())
            unsent_ << path;
        return path;
    }
    /// Returns what stands for the row's id in `addRows`; the ids are drawn when all rows are there.
    int addRow(Record row);
    /// The lines of a header row, whose `id_hlava` `head` stands for.
    void addRows(std::vector<Record> rows, int head);

    /// Runs `compose`, which fills this object, and writes the files aside. Drawn numbers are spent even when it
    /// fails. Files not yet handed over are replaced only with the user's leave; his refusal is an error without a
    /// text.
    Status produce(Feedback& feedback, const std::function<void()>& compose);
    /// Stores the rows, and in the same transaction what `alsoStored` writes; then the files take their names. After
    /// a failure of the transaction nothing of the run is left.
    Status store(const std::function<void()>& alsoStored = {});

private:
    bool mayReplaceUnsent(Feedback& feedback) const;
    void drawIds();
    Status saveCounters() const;

    Database database_;
    int nPoslDavka_;
    QString cFakCislo_;
    QStringList issuedInvoices_;
    RunFiles files_;
    QStringList unsent_;
    struct Row {
        Record row;
        int head; ///< 1 + the position of the header row, or 0
    };

    std::vector<Row> rows_;
    QString decision_;
};

/// Finishes or undoes a run that was cut off. `take` does so; the overviews call it too, before they show anything.
Status settleRuns(const Database& database);

/// A warning for each code that the list of insurers lacks.
QStringList unknownInsurers(const Database& database, const QStringList& codes);

/// A failed transaction, as the user is told of it.
Error notStored(const Error& cause);

} // namespace zepir
