#pragma once

#include "platform/core/error.h"
#include "platform/zip/zip_reader.h"

namespace zepir {

inline constexpr char kForeignArchiveText[] = "Tento archív patří jiné aplikaci!";

/// What a practice that comes from outside says of itself.
struct PracticeLabel {
    QString name;
    QString dataVersion;
    int year = 0;
    int variant = 0;
};

/// Reads it from a folder, which must hold this program's database (else the error is `foreignText`) and settings.
Result<PracticeLabel> labelOf(const QString& folder, const QString& foreignText = kForeignArchiveText);

/// A daily backup, or an archive of the user's own; or an archive imported into a folder of its own.
enum class RestoreKind { DailyBackup, UserArchive, Import };

/// Unpacks a practice's archive into a folder of our own, without what only its maker's folder had any use for. The
/// kind of archive decides the texts.
Status unpackPractice(const QString& archive, const QString& folder, const QString& password,
                      const ZipProgress& progress = {}, ZipReader::Syncing syncing = ZipReader::Syncing::EachFile,
                      RestoreKind kind = RestoreKind::DailyBackup);

/// Rebuilds all tags of a practice that nobody has open, which also proves that it can be read. A failure of the
/// database itself has been shown.
bool reindexPractice(const QString& folder);

/// A restore of the open practice. The two kinds differ in their texts, and in the subfolders whose own files go.
struct Restore {
    using Kind = RestoreKind;
    /// Cleaning removes the work folder, which by then holds the replaced files.
    enum class Stage { Indexing, Swapping, Cleaning };
    enum class Outcome { Restored, Declined, Failed };

    Kind kind;
    QString archive;
    /// Where the replaced data go, zipped, before the restored ones take their place.
    QString keepAs;
    /// Asked once the archive has proved fit, before anything changes.
    std::function<bool()> confirm;
    QString password = {};
    ZipProgress onUnpacking = {};
    std::function<void(Stage)> onStage = [](Stage) {};

    /// The practice's files change only when the whole archive has been unpacked, checked and indexed beside them, the
    /// replaced data archived and the number series carried over, and then all at once. A failure has been shown. The
    /// database is left closed.
    Outcome run() const;
};

/// Where a restore of the open practice keeps the data that it replaces: beside the backups, under a name that their
/// list and their rotation leave alone.
QString replacedDataArchive(const QString& backupFolder);

/// Asks before the open practice is replaced by what `archive` holds (a daily backup when `backupDay` is valid), naming
/// the practice, the archive's date and time, what is lost and where the current data go. No is the default.
bool mayReplacePractice(const QString& archive, const QString& keepAs, QDate backupDay = {});

} // namespace zepir
