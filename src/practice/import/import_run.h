#pragma once

#include "platform/table/database.h"
#include "practice/import/import_rules.h"

#include <functional>

namespace zepir {

class zumpa;

/// What the run needs to know, gathered before it starts.
struct ImportInput {
    Database db;
    QString folder; ///< of the old data tables
    Edition edition = Edition::Voltis;
    bool clearOnly = false; ///< keep only the cards, records, price lists and code lists
    QString doctor;
    QDate workingDate;
    QDate today;
    QStringList prescriptionLists; ///< the four lists of insurers by prescription form
    /// The first of `count` new ids of a table.
    std::function<int(const QString& table, int count)> newIds;
    /// Both bars: the text above each and its percent.
    std::function<void(const QString& above1, const Decimal& percent1, const QString& above2, const Decimal& percent2)>
        draw;
    /// The practice's settings, whose series of document numbers the run raises above the numbers that the loaded
    /// rows hold: the old practice has handed those out, whatever its counters say.
    zumpa* settings = nullptr;
};

/// What a finished run leaves to be told.
struct ImportOutcome {
    /// "TABULKA.pole" of each field that kept its new row's value somewhere, because the old value did not fit.
    QStringList unheld;
    /// What was read, taken and left out, a line for each kind of data, and what was repaired, for the user.
    QStringList report;
};

/// One loader: an old file into a table of the practice.
struct ImportLoader {
    QString name;       ///< "nactikarta"
    QString voltisFile; ///< empty where it does not run for that edition
    QString korviFile;
    QString target;
    QString words; ///< "kartotéku pacientů"
    bool cleared;  ///< copies nothing under the clear-only switch
};

/// The loaders in the order of the run.
const QList<ImportLoader>& importLoaders();
/// Those of an edition.
QList<ImportLoader> importLoadersOf(Edition edition);

/// Opens every old file of the edition that is there, as the run will, so that a file that cannot be read stops the
/// import before anything is asked or changed. One whose header only miscounts its rows passes: the run repairs a
/// copy of it. The error names the file.
Status checkOldTables(const QString& folder, Edition edition);

/// Empties and refills the practice's tables from the old files in one transaction: all of them or, after any
/// failure, none. Every other table of patients' data is emptied too, with the attachments of the replaced rows. A
/// source file that is not a plain file is refused; one whose header counts other rows than it holds is read from a
/// repaired copy, and the old files are never changed. The caller holds the practice exclusively, and writes the
/// operation log after it. The error names the file and the reason.
Result<ImportOutcome> importPractice(const ImportInput& input);

} // namespace zepir
