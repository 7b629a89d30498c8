#pragma once

#include "platform/core/error.h"
#include "platform/table/database.h"
#include "practice/billing/format/file_reader.h"

#include <QDate>
#include <QSet>

// The batch files in a practice's batch folder are the record of what went to the insurers: the overview's rows are
// only their index, and a delete, a restore or a run cut short changes the rows, never what the insurer holds.

namespace zepir {

/// One batch or invoice file of the practice, read.
struct FiledBatch {
    QString path;    ///< as found
    QString insurer; ///< by the file's name, "111" of KDAVKA.111
    QList<ReadRecord> records;
    /// Of the overview's row that names the file, when one does.
    bool listed = false;
    QDate handedOver; ///< by that row, or by a deleted one
};

/// What the name of a deleted batch's file gets, that was never handed over: it bills nothing then, and its numbers
/// stay spent.
inline constexpr const char* kSetAsideSuffix = ".vymazana";

/// Whether a file's name is that of a batch file ("KDAVKA.111") or of an invoice file ("FDAVKA.111").
bool isClaimFile(const QString& name);
bool isInvoiceFile(const QString& name);

/// Every batch file (KDAVKA) or invoice file (FDAVKA) of the practice: those below its batch folder, and those that the
/// overview names elsewhere. A file that is there and cannot be read is an error naming it, as what it bills cannot be
/// told then.
Result<std::vector<FiledBatch>> filedBatches(const Database& database, bool invoices);

/// Another practice of the data source that bills under a facility number of the open one into the batch folder that
/// `setting` names, by its name or folder ("ve složce ..."); nothing when none does. Each would take the other's files
/// for its own claims.
QString practiceSharingBatchFolder(const QString& setting);
/// Why the open practice cannot bill into that folder, or nothing.
QString sharedBatchFolderFault(const QString& setting);

/// The invoice numbers that the practice's invoice files hold: none of them is ever issued again, after a restore or a
/// run undone too.
Result<QSet<qint64>> filedInvoiceNumbers(const Database& database);
/// The highest batch number that the practice's own batch files hold, 0 for none; a restored counter goes on after it.
Result<int> highestFiledBatch(const Database& database);

} // namespace zepir
