#pragma once

#include "framework/context/uniq.h"
#include "platform/table/database.h"

#include <functional>
#include <map>

namespace zepir::sibling {

/// One table of an agenda's hand-over through a folder of `.dbf` tables: a header table before its items.
struct TransferTable {
    QString soub;                                  ///< the table
    QString nsoub = {};                            ///< its file name in the folder when not `soub`
    QString nadriz = {};                           ///< its header table, which must stand earlier in the same list
    QString idnad = {};                            ///< the field that holds the header's id; empty is id_hlava
    bool netreba = false;                          ///< the file is optional
    bool nehlasit = false;                         ///< an optional file missing is not reported
    bool nemazznad = false;                        ///< the export keeps rows whose header was not written
    std::function<bool(const Record&)> filtr = {}; ///< the rows that the export writes; none writes all

    QString fileName() const { return (nsoub.isEmpty() ? soub : nsoub).toUpper() + ".DBF"; }
    QString headerField() const { return idnad.isEmpty() ? QString("id_hlava") : idnad; }
};
using TransferList = QList<TransferTable>;

/// Writes each table of the list into the folder, limited by its condition, and without the items whose header was
/// not written. The number of rows written, by table. A file that cannot be written fails the export after the
/// others have been written.
Result<std::map<QString, qint64>> exportTables(const Database& database, const TransferList& list,
                                               const QString& folder);

struct ImportOptions {
    bool replaceAll = false; ///< the present rows of every listed table go first
    QString keyTable = {};   ///< whose rows are the documents
    QString keyField = {};   ///< what identifies a document; empty compares none
    bool keepPresent = true; ///< a document that exists stays and the incoming one is dropped, else it is replaced
    bool keepDates = true;   ///< else the documents' `datum` becomes `workingDate`
    QDate workingDate = {};
    /// Asked once with the optional files missing; false stops the import. None goes on.
    std::function<bool(const QString& missing)> goOnWithout = {};
    /// Told of each row appended: the running indicator.
    std::function<void()> indik = {};
};

struct ImportResult {
    std::map<QString, qint64> appended; ///< by table
    std::map<QString, qint64> dropped;  ///< present documents kept, and their incoming items
    QStringList missingOptional;
};

/// Loads such a folder into the database in one transaction: incoming rows take new ids from the id service, items
/// follow their headers, and items left without a header are deleted after the append. A refusal or a failure
/// changes nothing; its text is Czech.
Result<ImportResult> importTables(const Database& database, uniq& ids, const TransferList& list, const QString& folder,
                                  const ImportOptions& options = {});

} // namespace zepir::sibling
