#include "framework/db/practice_copy.h"

#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/msg.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/id_repair.h"
#include "framework/db/progress.h"
#include "framework/db/replacement.h"
#include "framework/db/row_transfer.h"
#include "framework/db/validation.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"
#include "platform/table/salvage.h"

namespace zepir {
namespace {

constexpr char kCopying[] = "Probíhá kopírování firmy. Čekejte ...";

/// Leaves out hidden files, which are work in progress, and the companions of databases.
Status copyFiles(const QString& source, const QString& target)
{
    ZEPIR_TRY(makeFolder(target));
    for (const QString& name : listFiles(source)) {
        if (!isDatabaseCompanion(name))
            ZEPIR_TRY(copyPracticeFile(joinPath(source, name), joinPath(target, name)));
    }
    return {};
}

/// Attachments are the user's own, so here every file counts, whatever its name.
Status copyTree(const QString& source, const QString& target, Progress& progress)
{
    ZEPIR_TRY(makeFolder(target));
    for (const QString& name : listFiles(source, "*", Hidden::Include)) {
        progress.step();
        ZEPIR_TRY(copyFile(withSlash(source) + name, withSlash(target) + name));
    }
    for (const QString& name : listFolders(source, "*", Hidden::Include))
        ZEPIR_TRY(copyTree(withSlash(source) + name, withSlash(target) + name, progress));
    return {};
}

struct Subfolder {
    const char* name;
    const char* cannotMake;
    const char* cannotCopy;
    bool isOnlyWhereSourceHasIt = false;

    bool isWantedFor(const QString& source) const
    {
        return !isOnlyWhereSourceHasIt || folderExists(joinPath(source, name));
    }
};

constexpr Subfolder kSubfolders[] = {
    {"BITMAPY", "Nemohu založit adresář na bitmapy!", "Nemohu překopírovat adresář s bitmapami!"},
    {"DAVKY", "Nemohu založit adresář na dávky!", "Nemohu překopírovat adresář s dávkami!"},
    {"ODSUNUTO", "Nemohu založit adresář pro odsunutá data!", "Nemohu překopírovat adresář pro odsunutá data!"},
    {"ZALOHY", "Nemohu založit adresář na zálohy!", "Nemohu překopírovat adresář se zálohami!"},
    {"MEDIA", "Nemohu založit adresář pro přílohy!", "Nemohu překopírovat adresář s přílohami!"},
    {"DEKURZY", "Nemohu založit adresář pro dekurzy!", "Nemohu překopírovat adresář s dekurzy!", true},
    {"ERECEPTY", "Nemohu založit adresář pro e-recepty!", "Nemohu překopírovat adresář s e-recepty!", true},
};

void makeSubfolders(const QString& source, const QString& target)
{
    for (const Subfolder& subfolder : kSubfolders) {
        if (subfolder.isWantedFor(source))
            requireFolder(joinPath(target, subfolder.name), subfolder.cannotMake);
    }
}

Status copySubfolders(const QString& source, const QString& target, Progress& progress)
{
    for (const Subfolder& subfolder : kSubfolders) {
        if (!subfolder.isWantedFor(source))
            continue;
        const Status copied = copyTree(joinPath(source, subfolder.name), joinPath(target, subfolder.name), progress);
        if (!copied)
            return Error{copied.error().number, subfolder.cannotCopy + ('\r' + copied.error().text)};
    }
    return {};
}

/// What the user is told at the end, as lists of tables.
struct Summary {
    QStringList emptyIds;
    QStringList repeatedIds;
    QStringList lost;
    QStringList repaired;

    void show() const
    {
        const QString title = "Důležitá informace";
        if (emptyIds.size() == 1)
            msg::info("Při kopírování tabulky " + emptyIds[0] + " byl vymazán záznam s nulovým ID.", title);
        else if (!emptyIds.isEmpty())
            msg::info("Při kopírování tabulek \r" + emptyIds.join(", ") + " byly vymazány záznamy s nulovým ID.",
                      title);
        if (!repeatedIds.isEmpty()) {
            msg::info((repeatedIds.size() == 1 ? "Při kopírování tabulky " : "Při kopírování tabulek \r") +
                          repeatedIds.join(", ") + " byly vymazány záznamy s duplicitním ID.",
                      title);
        }
        if (!lost.isEmpty()) {
            const QString what = lost.size() == 1 ? "Při kopírování poškozené tabulky " + lost[0] +
                                                        "\r se nepodařilo automatizovaně zachránit její obsah."
                                                  : "Při kopírování poškozených tabulek " + lost.join(", ") +
                                                        "\r se nepodařilo automatizovaně zachránit jejich obsah.";
            msg::varovani(what + "\rPro důkladnější analýzu poškozené databáze kontaktujte technickou podporu.",
                          "Pozor!");
        }
        if (!repaired.isEmpty()) {
            // A table read in part has lost the rows of its damaged pages, and the user is told so.
            msg::info((repaired.size() == 1 ? "Při kopírování databáze byla opravena poškozená tabulka "
                                            : "Při kopírování databáze byly opraveny tyto poškozené tabulky : \r") +
                          repaired.join(',') + ".\rZáznamy z poškozených míst se nepodařilo přečíst a v kopii chybějí.",
                      title);
        }
    }
};

/// The practice that is being copied, which nobody else can open meanwhile.
class Source {
public:
    /// False after telling the user why the copy cannot go on.
    bool open(const QString& folder)
    {
        path_ = databaseIn(folder);
        if (samePath(cDatabase1(), path_))
            uzavridb();
        const Status finished = finishReplacement(folder);
        const auto opened = finished ? Database::open(path_, OpenMode::Exclusive) : finished.error();
        if (opened) {
            database_ = *opened;
        } else if (opened.error().number == TableError::kDamaged) {
            msg::fatalchyba("Hlavní databázi se nepodařilo otevřít, neboť\rje narušena. Nyní bude následovat pokus o "
                            "záchranu dat. \rPůvodní adresář s daty zůstane nezměněn.",
                            "Chyba při otevření databáze");
        } else {
            return refuse(opened.error());
        }
        Progress progress(Progress::Kind::COPY, kCopying);
        const Validity validity = validatedb(database_, Validation::FULL, &progress);
        needsRepair_ = !validity;
        return validity.lcAction != Validity::Action::NE;
    }

    bool needsRepair() const { return needsRepair_; }

    /// Reads the damaged database page by page instead of mending its files in place. The byte repairs of a table
    /// file's header (its record count and length, the index flag, the link to the container) and the freeing of its
    /// tables have nothing to act on here: all tables lie in one SQLite file, with no header of their own, no index
    /// file and no container to free them from. What they were for, rows that open again, is the salvage's job.
    Status startRepair()
    {
        database_.close();
        const auto claim = DatabaseClaim::take(path_);
        ZEPIR_TRY(claim);
        claim_ = *claim;
        const auto salvage = Salvage::open(path_);
        ZEPIR_TRY(salvage);
        salvage_ = *salvage;
        return {};
    }

    Salvage::Outcome moveRows(const QString& table, const Database& target) const
    {
        RowMover mover(target, table, salvage_ ? productSchema().alter_names() : QList<RenamedField>());
        if (!salvage_) {
            mover.moveAll(database_);
            return Salvage::Outcome::Whole;
        }
        // A page of rubbish can pass for a row, with numbers that fit no field.
        bool isAnyRefused = false;
        const Salvage::Outcome outcome = salvage_->read(table, [&](const Record& row) {
            const Status moved = statusOf([&] { mover.move(row); });
            isAnyRefused |= !moved;
            if (!moved && moved.error().number != kErrorNumericOverflow && moved.error().number != kErrorTypeMismatch)
                throw Failure(moved.error());
        });
        return isAnyRefused ? Salvage::Outcome::Partly : outcome;
    }

private:
    static bool refuse(const Error& error)
    {
        if (error.number == TableError::kInUse) {
            msg::fatalchyba(kBatchOperationText, kOpeningFailedTitle);
        } else {
            const QString cause = error.text.endsWith(u'.') ? error.text.chopped(1) : error.text;
            msg::fatalchyba("Hlavní databázi se nepodařilo otevřít, neboť\rpři jejím otevření nastala tato chyba:\r" +
                                cause + ". V akci nelze pokračovat.",
                            "Chyba při otevření databáze");
        }
        return false;
    }

    QString path_;
    Database database_;
    bool needsRepair_ = false;
    std::optional<DatabaseClaim> claim_;
    std::optional<Salvage> salvage_;
};

void moveTable(const Source& source, const PracticeFiles& copy, const QString& table, Summary& summary)
{
    Database database = copy.database;
    const auto fill = [&] {
        const Salvage::Outcome outcome = source.moveRows(table, database);
        if (outcome != Salvage::Outcome::Whole)
            (outcome == Salvage::Outcome::Lost ? summary.lost : summary.repaired) << table;
        if (vymaz_prazdne(database.rows(table)))
            summary.emptyIds << table;
        if (vymaz_duplid(database.rows(table), copy.store->dejlastid(table)))
            summary.repeatedIds << table;
        database.pack(table).orThrow();
    };
    database.reindex(table, fill).orThrow();
}

/// Everything that lies directly in the folder. Returns whether the journal came over.
bool buildCopy(const Source& source, const QString& from, const PracticeFiles& copy, Progress& progress,
               Summary& summary)
{
    if (const Status moved = moveFreeTable(joinPath(from, kFirmConfigFile), copy.store->database()); !moved) {
        if (moved.error().number == TableError::kDiskFull)
            throw Failure(moved.error());
        // The user learns first which table could not be rescued, then why the copy stops.
        progress.hide();
        summary.lost << kFirmConfigFile;
        summary.show();
        throw Failure(0, "Nelze pokračovat kvůli poškození konfigurační tabulky. Kontaktujte technickou podporu!");
    }
    Transaction transaction(copy.database);
    for (const QString& table : copy.database.tableNames()) {
        progress.step();
        moveTable(source, copy, table, summary);
    }
    transaction.commit().orThrow();
    raiseIdCounters(copy);

    const QString folder = folderOf(copy.database.path());
    copy_freetab(from, folder).orThrow();
    copy_archiv(from, folder).orThrow();
    const QString journal = joinPath(from, kJournalFile);
    return !fileExists(journal) || moveFreeTable(journal, Database::open(joinPath(folder, kJournalFile)).orThrow());
}

void rename(zumpa& store, const PracticeIdentity& identity, const QString& storedLogo)
{
    store.atomically([&] {
        ulozfirmu(store, identity.name.trimmed());
        ulozlogo(store, storedLogo);
        ulozvariantu(store, identity.variant);
        ulozpoznamku(store, identity.note);
    });
}

} // namespace

bool zkopiruj_firmu(const QString& source, const QString& target, const PracticeIdentity& identity)
{
    Source old;
    if (!old.open(source))
        return false;
    Summary summary;
    bool hasJournal = true;
    const bool copied = runWithProgress(Progress::Kind::COPY, kCopying, [&](Progress& progress) -> Status {
        if (!fileExists(joinPath(source, kFirmConfigFile)))
            return Error{0, "Nemohu najít konfigurační soubor!"};
        if (old.needsRepair()) {
            progress.setMessage("Probíhá oprava databáze. Čekejte ...");
            if (const Status started = old.startRepair(); !started) {
                progress.hide();
                msg::fatalchyba("Nepodařilo se překopírovat databázi do pracovní složky. \rV akci nelze pokračovat.\r" +
                                    started.error().text,
                                "Chyba při kopírování databáze");
                return Error{};
            }
            progress.setMessage("Pokračuje kopírování firmy. Čekejte ...");
        }
        requireFolder(target, "Nemohu založit adresář firmy!");
        Replacement files = Replacement::begin(target).orThrow();
        requireNoPractice(target);
        makeSubfolders(source, target);
        const QString logo = copyLogo(identity.logo, files.path());
        {
            const PracticeFiles copy = createPracticeFiles(files.path());
            hasJournal = buildCopy(old, source, copy, progress, summary);
            rename(*copy.store, identity, logo);
        }
        ZEPIR_TRY(copySubfolders(source, files.path(), progress));
        return files.commit();
    });
    if (!copied)
        return false;
    summary.show();
    if (!hasJournal)
        msg::varovani("Kvůli technické chybě se bohužel nepovedlo obnovit žurnál.");
    return true;
}

bool prenes_firmu(const QString& source, const QString& target)
{
    return runWithProgress(Progress::Kind::COPY, "Probíhá kopírování souborů. Čekejte ...",
                           [&](Progress& progress) -> Status {
                               if (!folderExists(source))
                                   return Error{0, "Adresář " + source + " neexistuje!"};
                               ZEPIR_TRY(finishReplacement(source));
                               Replacement files = Replacement::begin(target).orThrow();
                               ZEPIR_TRY(copyFiles(source, files.path()));
                               for (const QString& name : practiceSubfolders())
                                   ZEPIR_TRY(copyTree(joinPath(source, name), joinPath(files.path(), name), progress));
                               return files.commit();
                           });
}

} // namespace zepir
