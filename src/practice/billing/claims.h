#pragma once

#include "platform/core/error.h"
#include "platform/table/database.h"
#include "tables/ucty.h"

#include <QDate>
#include <QMap>
#include <QMultiMap>

// A claim stands in one original batch of its period: what the original batches already bill, as their files say.

namespace zepir {

struct BilledAccount;
class WorkingSet;
struct MonthlyBatch;

/// The original batch in which a document stands.
struct BilledClaim {
    QString insurer;
    QString period; ///< "12/2026"
    int batch = 0;
    QDate handedOver; ///< empty while the batch has not been handed over
    QString file = {};
    bool listed = true; ///< whether an overview's row names the file
    bool eu = false;
    /// Handed over, and its file is no longer where its row says: what it billed cannot be read.
    bool fileGone = false;

    /// "dávka č. 3 pojišťovny 111 za 12/2026, předána 05.01.2027"
    QString described() const;
    /// Of a batch whose file is gone: whether it may have billed the care of this insurer and day, as nothing else
    /// can tell.
    bool mayHold(const QString& insurer, QDate day, bool eu) const;
};

/// What the original batches of a practice bill, by account number: an account stands in a batch by its own document
/// or by its drugs' document, which takes the number after it.
struct OriginalClaims {
    QMap<QString, BilledClaim> byAccount;
    /// The lines of irregular care and the trips, which take new document numbers at each run, by `careKey`; a line
    /// billed twice counts twice.
    QMultiMap<QString, BilledClaim> care;
    /// The flat transport of a month, by insurer; its period is the claim's.
    QMultiMap<QString, BilledClaim> flatTransport;
    /// The original batches handed over, by a live or a deleted row, whose files are gone.
    std::vector<BilledClaim> handedOverGone;

    /// The handed-over batch without its file that may have billed the care of this insurer and day, or none.
    const BilledClaim* goneHolding(const QString& insurer, QDate day, bool eu) const;
};

/// "Tyto předané dávky ..." for the batches handed over whose files are gone, or nothing.
QString goneFilesText(const Database& database);

/// What tells a line of irregular care or a trip apart in a batch file: its insurer, day, patient and code or
/// kilometres, the day as `dtoc` gives it.
QString careKey(QChar document, const QString& insurer, const QString& day, const QString& birthNumber,
                const QString& what);

/// What the original batch files of the practice bill, whatever the overview's rows say. A batch file that is there
/// and cannot be read is an error naming it, as what it bills cannot be told then.
Result<OriginalClaims> originalClaims(const Database& database);

/// Of the given accounts, those that an original batch bills already, whatever their days say now.
Result<OriginalClaims> billedAccounts(const Database& database, const QMap<QString, QDate>& accounts);

/// For the accounts' question before they are opened again: a line for each that an original batch bills.
Result<QMap<QString, QString>> reopenedClaims(const Database& database, const std::vector<RecordOf<UCTY>>& accounts);

/// Of the accounts, those that an original batch bills already, with the batch.
Result<QMap<QString, BilledClaim>> billedOriginally(const Database& database,
                                                    const std::vector<BilledAccount>& accounts);

/// "Účet 0000002 (Novák Jan): dávka č. 3 ..." for each.
QStringList listedClaims(const QMap<QString, BilledClaim>& billed, const std::vector<BilledAccount>& accounts);

/// Why an original batch cannot bill these accounts, or nothing. A corrective batch may.
Result<QString> billedAgain(const Database& database, const std::vector<BilledAccount>& accounts, bool corrective);

/// Takes out of an original run of the period the lines of irregular care and the trips that an original batch bills
/// already, notes the insurers whose flat transport of the month it billed, and says which.
Result<QStringList> setAsideBilledCare(MonthlyBatch& batch, const Database& database);

/// Which original batch bills a line of irregular care or a trip (`trip`), as it stands or as it stood before a
/// correction, or nothing.
Result<QString> billedCareLine(const Database& database, const Record& line, bool trip);

/// Takes out of an original run the accounts that an original batch bills already, and leaves them open, for a
/// corrective batch. Says which, or nothing.
Result<QString> setAsideBilled(WorkingSet& set, bool corrective);

} // namespace zepir
