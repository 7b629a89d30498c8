#pragma once

#include "platform/os/files.h"
#include "practice/billing/billing_settings.h"
#include "practice/billing/options.h"

#include <functional>
#include <optional>
#include <vector>

namespace zepir {

/// What a run that failed before its commit leaves: said after its cause.
inline constexpr char kNotRecorded[] = "Dávka nebyla zaznamenána a žádný účet nebyl uzavřen. Odstraňte příčinu chyby a "
                                       "spusťte vytvoření dávky znovu.";

/// The first letter of a period's folder.
enum class FolderKind : char { National = 'D', Eu = 'E', Registrations = 'R' };

/// Such as <batch folder>/UCETNI/D_2025_03_P. No user's name can lead out of the batch folder.
Result<QString> periodFolder(const BillingSettings& settings, FolderKind kind, const BatchPeriod& period);

/// What an overview stores of a file of a run: its path below the practice's folder while it lies there, so that a
/// copied, moved or restored practice names its own files; the full path of a folder elsewhere.
QString storedRunPath(const QString& file);
/// The file that an overview's stored path names; empty for none.
QString runFilePath(const QString& stored);

/// "KDAVKA.111" and "FDAVKA.111".
QString kdavkaName(const QString& insurer);
QString fdavkaName(const QString& insurer);

/// The files of one run. Each is written beside its target under a name of its own and takes its real name before the
/// run's rows are stored, so that no row ever points at a file that is not there: a journal lists the files meanwhile,
/// and `settleRun` finishes or undoes a run that was cut off.
class RunFiles {
public:
    RunFiles() = default;
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;
    /// Erases what was written and not stored.
    ~RunFiles();

    /// Returns the path to record. Without any bytes it is empty.
    QString add(const QString& folder, const QString& name, const QByteArray& bytes);

    /// Makes the files' folders, and refuses a path that cannot be written. Before anything of the run is stored, so
    /// that what comes between storing its numbers and the journal that gives them back cannot fail.
    Status makeFolders() const;
    /// After `makeFolders`: writes the journal and then every file aside. `decision` names what the run stores last:
    /// while it is not in the database, the run did not happen.
    Status writeAside(const QString& journal, const QString& decision);
    /// Before the rows are stored. A failure takes back the names already given, and says so.
    Status giveNames();
    /// Whether every file is in its place with its bytes, as the last step before the rows commit: a batch is done
    /// once its files are seen where its rows say, not once its rows are stored.
    Status inPlace() const;
    /// Once the rows are stored.
    void finish();
    /// After `finish`: writes again what has gone from its place since, and returns the paths that are still missing.
    QStringList restoreMissing() const;
    /// Once the rows have failed: erases the files, named or not.
    void discard();

private:
    struct File {
        QString path;
        QByteArray bytes;
        QString aside = {};
        bool named = false;
    };

    Status writeAllAside(const QString& journal, const QString& decision);
    /// Erases the journal too when all went.
    bool eraseAll();

    std::vector<File> files_;
    QString journal_;
    bool settled_ = true;
};

/// Where a run's journal, or its closing file, is written before it takes its name: a name of its own, as only the
/// holder of the run lock writes it, so that the next holder knows what a kill left there from another file's aside.
QString journalAside(const QString& journal);

/// What became of a run that was cut off, as its journal and the database tell.
enum class Settled {
    Recorded, ///< its rows are stored: its files take their names
    Undone,   ///< it never reached its commit: what it wrote goes
    /// Its rows are not there, but it may have committed before they went (a restore, a deleted row): its named files
    /// may be with the insurer, so they stay.
    Unknown,
};

/// What the settling of a run that was cut off found and did, for the user who meets it.
struct SettledRun {
    Settled settled = Settled::Undone;
    QStringList named;  ///< the files in place under their names, of a run recorded or unknown
    QStringList erased; ///< the files of a run undone that had their names already
    QStringList kept;   ///< those that a handed-over batch names, which stay
};

/// Gives their names to the files of a run that was cut off after its rows were stored, and erases those of one cut
/// off before, named or not. `decide` tells which by the run's decision, and by whether every file had its name (a run
/// that had not named them all cannot have committed). `mayErase` may keep a named file even of a run undone, as one
/// handed over; `undone` runs after what is erased has gone. Without a journal there is nothing to do, and nothing.
Result<std::optional<SettledRun>>
settleRun(const QString& journal, const std::function<Settled(const QString& decision, bool allNamed)>& decide,
          const std::function<bool(const QString& path)>& mayErase, const std::function<void()>& undone);

} // namespace zepir
