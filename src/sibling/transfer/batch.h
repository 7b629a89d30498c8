#pragma once

#include "sibling/transfer/agenda_transfer.h"

#include <QTemporaryDir>

#include <optional>

namespace zepir::sibling {

/// A batch's number: its sequence within its sender, times 10000, plus the sender's branch (0 the head office).
qint64 batchNumber(int iddavka, int pobocka);
/// "00120003.ZIP" for sequence 12 of branch 3.
QString batchFileName(int iddavka, int pobocka);

/// 1 + the sequence of the last batch created here, in record order; 1 for the first.
int nextSequence(const Database& firm);
/// The sender's branch and sequence of the last batch received here.
std::optional<std::pair<int, int>> lastReceived(const Database& firm);
/// Why a batch from branch `box` may not be received at branch `own` (0 the head office), with the file name expected
/// after `lastSequence`; empty when it may. A head office receives only from a branch, a branch only from it.
QString sourceRefusal(int box, int own, int lastSequence);

/// What a batch carries: the partners, invoices and their lines written or changed on `since` or later.
TransferList batchTables(QDate since);

/// The journal's row of one batch, as the batch's own copy of the journal carries it.
struct BatchRow {
    int iddavka = 0;
    int pobocka = 0;
    QString ico;
};

/// Creating a batch. The pages export into the batch's own folder; the firm's data and journal are written only by
/// `dav5`, in one transaction, so an abandoned run leaves nothing, not even a counter moved.
class BatchExport {
public:
    explicit BatchExport(Database firm);

    const QString& ctemp() const { return ctemp_; }
    /// Exports anew into the batch's folder. Its tables with their numbers of rows.
    Status dav2(QDate dodne);
    const std::map<QString, qint64>& davka() const { return davka_; }
    /// The file that the batch will be written to, by the journal as it stands.
    QString proposedName() const;
    /// Draws the journal row's id, writes the row with its copy into the batch's folder, and packs the folder into
    /// `archive` by `pack`; a failure of any step rolls everything back.
    Status dav5(uniq& ids, const QString& archive, const std::function<Status()>& pack);

private:
    Database firm_;
    QTemporaryDir folder_;
    QString ctemp_;
    std::map<QString, qint64> davka_;
};

/// Receiving a batch: the pages unpack and check it in the batch's own folder; `idav6` loads it and writes the
/// journal's row in one transaction.
class BatchImport {
public:
    explicit BatchImport(Database firm);

    const QString& ctemp() const { return ctemp_; }
    /// Reads the batch's journal copy: it must come from the branch `box` and from this firm. Also counts the rows
    /// of each table.
    Status idav3(int box);
    void idav98();
    const std::optional<BatchRow>& batch() const { return batch_; }
    const std::map<QString, qint64>& davka() const { return davka_; }
    /// The batch number, or "0" before one was read.
    QString batchNumberText() const;
    Result<ImportResult> idav6(uniq& ids);

private:
    Database firm_;
    QTemporaryDir folder_;
    QString ctemp_;
    std::optional<BatchRow> batch_;
    std::map<QString, qint64> davka_;
};

} // namespace zepir::sibling
