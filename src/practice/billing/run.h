#pragma once

#include "platform/table/database.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/format/batch_file.h"

#include <QSet>

#include <optional>

// What the monthly batch and the batch of registration forms have in common.

namespace zepir {

class Feedback;
class WorkingSet;

/// Lets one run at a time write batches in a practice, which is also what guards the batch and invoice numbers.
class RunLock {
public:
    /// Refused at once while another run holds it.
    static Result<RunLock> take(const Database& database);

    Database database() const { return holder_.database(); }
    /// What taking it found of a run that was cut off and did with it, for the user; empty when there was none.
    const QString& settled() const { return settled_; }

private:
    RunLock(Cursor holder, QString settled) : holder_(std::move(holder)), settled_(std::move(settled)) {}

    Cursor holder_;
    QString settled_;
};

/// Collects all that a run produces, and lets it out in an order that is safe to interrupt anywhere: first the
/// counters, then the files aside, then their names, and last in one transaction the rows that point to them with
/// whatever the run closes. A run cut off before the commit leaves nothing once the next `RunLock::take` has erased
/// its files and given its invoice numbers back; one cut off after it has all its files in place.
class RunOutput final : public Numbering {
public:
    explicit RunOutput(const RunLock& lock);
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    Database database() const { return database_; }

    /// Never one that a batch file of the practice holds, as a restore brings back an older counter.
    int nextBatch() override;
    QString nextDocument() override;
    /// When all are taken, the last one again, and false.
    std::pair<QString, bool> nextInvoice();

    /// Adds a file for a period's folder, and returns the path for its row in an overview. A batch once written is
    /// never written over: when the folder holds batch files already, or an overview points into it, the run's files
    /// go to the first free folder of the same name with "_2", "_3" ... after it.
    QString addFile(const QString& folder, const QString& name, const QByteArray& bytes);
    /// Returns what stands for the row's id in `addRows`; the ids are drawn when all rows are there.
    int addRow(Record row);
    /// The lines of a header row, whose `id_hlava` `head` stands for.
    void addRows(std::vector<Record> rows, int head);

    /// Runs `compose`, which fills this object, and writes the files aside. Once it is put together, its batch numbers
    /// are spent even when the writing fails. Its invoice numbers are stored with them, and given back when the run is
    /// not recorded: at once when it fails, by the next `RunLock::take` when it was cut off.
    Status produce(const std::function<void()>& compose);
    /// What `produce` stores in the commit of the counters, with an id of each of `laterIds` that the run takes after
    /// it: so the run commits the configuration's file once, where each commit costs a few syncs of a disk that the
    /// stations share.
    void storeWithCounters(std::function<void()> work, QStringList laterIds = {});
    /// Gives the files their names, then stores the rows, and in the same transaction what `alsoStored` writes; the
    /// transaction commits only once every file is seen in place. After a failure nothing of the run is left: no file,
    /// no row, nothing closed. Files that go after the commit are written again; where that fails, the error is
    /// `kRecordedWithoutFiles`, and the run is recorded.
    Status store(const std::function<void()>& alsoStored = {});
    /// The same, closing the accounts of `selected`: with the rows, when they are few enough for one part, and else
    /// after the commit, part by part in transactions of their own, so that another station's save never waits for
    /// them all. A file beside the practice keeps what is left to close meanwhile, from which the next
    /// `RunLock::take` finishes a run that was cut off. A run recorded whose closing failed is `kRecordedNotClosed`.
    Status store(const std::function<void()>& alsoStored, WorkingSet& selected, Feedback& feedback);

    /// After `kRecordedWithoutFiles`: writes again what is not in place, as the folder may be back by now, and returns
    /// what still is not.
    QStringList writeMissingAgain() const { return files_.restoreMissing(); }

    /// After `store`: the journal of a recorded run that could not be erased, or nothing. The next run erases it.
    QString journalLeft() const { return journalLeft_; }

    /// The run is recorded and its accounts closed, but some of its files have gone and could not be written again.
    static constexpr int kRecordedWithoutFiles = 9100;
    /// The run is recorded, but not all its accounts could be closed yet: the next run closes them first.
    static constexpr int kRecordedNotClosed = 9101;

private:
    Status store(const std::function<void()>& alsoStored, WorkingSet* selected, Feedback* feedback);
    QString freeFolder(const QString& folder);
    void drawIds();
    /// With the ids of the rows when they are drawn too.
    Status saveCounters(bool withIds) const;
    /// After the counters were stored, for a run that is not recorded; false when the counter could not be stored.
    bool giveBackInvoices() const;
    /// What follows the deciding row in the journal: the user, and the invoice counter before and after the run.
    QString invoicesNote() const;

    Database database_;
    int nPoslDavka_;
    int batchesBefore_; ///< the batch counter as the run found it
    bool batchesFiledRead_ = false;
    QString cFakCislo_;
    QString invoicesBefore_; ///< the invoice counter as the run found it
    QStringList issuedInvoices_;
    std::optional<QSet<qint64>> filedInvoices_; ///< read at the first invoice
    RunFiles files_;
    QMap<QString, QString> folders_; ///< the free folder for each period's folder
    struct Row {
        Record row;
        int head; ///< 1 + the position of the header row, or 0
    };

    std::vector<Row> rows_;
    QString decision_;
    std::function<void()> withCounters_;
    QStringList laterIds_;
    QString journalLeft_;
};

/// Finishes or undoes a run that was cut off. `take` does so; the overviews call it too, before they show anything.
/// Says what it found and did, as `RunLock::settled`.
Result<QString> settleRuns(const Database& database);

/// Before the practice in `folder` is replaced by a restore: a journal left by a recorded run is settled by the rows
/// that still name its batch, as the restored ones would not, and the files that the insurer holds would go with it.
Status settleBeforeRestore(const QString& folder);

/// A warning for each code that the list of insurers lacks.
QStringList unknownInsurers(const Database& database, const QStringList& codes);

/// A failed transaction, as the user is told of it.
Error notStored(const Error& cause);

} // namespace zepir
