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
    QString asoub = {}; ///< the table whose rows the export writes under the fields of `soub`; empty is `soub`
    /// A reverse link: the header's field that holds this row's id (a document's `id_denik` of its journal entry).
    /// Empty or "id" is an ordinary link, by `idnad` to the header's id.
    QString IdVhlav = {};

    QString fileName() const { return (nsoub.isEmpty() ? soub : nsoub).toUpper() + ".DBF"; }
    QString headerField() const { return idnad.isEmpty() ? QString("id_hlava") : idnad; }
    bool isReverse() const { return !IdVhlav.isEmpty() && IdVhlav.compare("id", Qt::CaseInsensitive) != 0; }
    /// The header's field that this row's `headerField` points at.
    QString headerKey() const { return isReverse() ? IdVhlav : QString("id"); }
};
using TransferList = QList<TransferTable>;

/// The copies of an import while they are prepared, as the agenda's hooks see them: the rows of each file that came,
/// with the target's fields and ids already made its own.
struct ImportCopies {
    struct Table {
        const TransferTable* table = nullptr;
        TableDef definition;
        std::vector<Record> rows;
        int puvID = 0;                ///< what was added to the file's ids, once renumbered from 1
        bool withoutCodePage = false; ///< the file carried no code-page mark, so its texts were read as IBM852
    };
    QString folder; ///< the temporary folder that holds the files as they came
    int type = 0;   ///< the type that the import was started with
    /// The issued invoices came from an older program, without a code-page mark.
    bool preloz = false;
    std::vector<Table> tables;

    Table* find(const QString& name);
};

/// What an agenda adds to its hand-over; each hook may be left out.
struct ExportHooks {
    /// Runs over the temporary copies before they are copied into the chosen folder.
    std::function<void(const QString& folder)> exp1 = {};
};
struct ImportHooks {
    /// Merges the payroll's documents before they are renumbered, when the list brings them.
    std::function<void(ImportCopies&)> SlucDoklady = {};
    /// Each of these stops the import by false; `imp5_end` runs after the rows are written and its result is the
    /// import's.
    std::function<bool(ImportCopies&)> imp1_test = {};
    std::function<void(ImportCopies&)> imp2_zauct = {};
    std::function<bool(ImportCopies&)> imp3_upr = {};
    std::function<bool(ImportCopies&)> imp4_fin = {};
    std::function<bool(ImportCopies&)> imp5_end = {};
    /// Runs the import's writes, handed to it, inside their transaction, so that what follows from them is written
    /// with them or not at all; what it throws undoes them.
    std::function<void(const std::function<void()>& write)> writing = {};
    /// Runs inside that transaction for each present document of the key table just before it goes, while its
    /// items and journal entry are still there. True keeps the journal entry, which the document that replaces it
    /// takes over.
    std::function<bool(const Record& present)> removing = {};
};

/// Writes each table of the list into the folder, limited by its condition, and without the items whose header was
/// not written. The number of rows written, by table. A file that cannot be written fails the export after the
/// others have been written.
Result<std::map<QString, qint64>> exportTables(const Database& database, const TransferList& list,
                                               const QString& folder, const ExportHooks& hooks = {});

struct ImportOptions {
    bool replaceAll = false;    ///< the present rows of every listed table go first
    QString keyTable = {};      ///< whose rows are the documents
    QStringList keyFields = {}; ///< what identifies a document, joined when there are two; none compares none
    bool keepPresent = true;    ///< a document that exists stays and the incoming one is dropped, else it is replaced
    bool keepDates = true;      ///< else the documents' `datum` becomes `workingDate`
    QDate workingDate = {};
    bool takePostings = true; ///< the journal's entries of the documents come along
    bool archive = false;     ///< into an archive form: every row comes marked old
    int type = 0;
    ImportHooks hooks = {};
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

/// What keeps the books of an import of the documents of `table` made outside their form, which compares them with
/// those present by `keyFields`: the hooks that the documents' own imports have, given by the module of the documents,
/// which lies above. None is given before that module is registered.
using ImportBooksOf =
    std::function<ImportHooks(const Database& firm, const QString& table, const QStringList& keyFields)>;
void setImportBooks(ImportBooksOf books);
ImportHooks importBooksOf(const Database& firm, const QString& table, const QStringList& keyFields);

/// Loads such a folder into the database in one transaction: incoming rows take new ids above those in use and from
/// the id service, items and reverse links follow their headers, and items left without a header are deleted after
/// the append. A refusal or a failure before the write changes nothing; its text is Czech, and is empty where only
/// "Import souborů nebyl úspěšný." is to be said.
Result<ImportResult> importTables(const Database& database, uniq& ids, const TransferList& list, const QString& folder,
                                  const ImportOptions& options = {});

/// The text of a document's key: its key fields joined, as an import compares the present documents with those that
/// come.
QString documentKeyOf(const Record& row, const QStringList& fields);

/// Deletes the items of the list's tables, linked by id_hlava, whose header is not there: what an import ends with,
/// however it ended. The number deleted.
Result<qint64> deleteHeaderless(const Database& database, const TransferList& list);

/// The table that shares its tables' ids with this one, the archive of an evidence or its evidence; empty for none.
QString idTwinOf(const QString& table);

} // namespace zepir::sibling
