#pragma once

#include "platform/table/database.h"

namespace zepir {

class LockFile;

/// The one way to replace files of a practice, for restore, import, copy and upgrade. The new files are built in a
/// hidden folder inside the practice's, on the same disk. One rename of that folder then decides: until it the practice
/// is untouched, and after it only renames are left, which the next start finishes if this one is cut off.
///
///     auto replacement = Replacement::begin(folder);
///     ... write and verify files under replacement->path() ...
///     Status done = replacement->commit({"MEDIA"});
class Replacement {
public:
    /// Makes the practice's folder if it is missing. Refused while another replacement of it is under way.
    static Result<Replacement> begin(const QString& folder);

    Replacement(Replacement&&) noexcept;
    /// Without a commit, drops the new files.
    ~Replacement();

    /// Where to build, ending in a separator.
    QString path() const;

    /// Each new file takes the place of the one of its name, and new folders are merged into the old; all else stays,
    /// but for the files and folders named in `obsolete`, whose old content goes.
    ///
    /// Refused, with nothing changed, while any database that it touches is open (`TableError::kInUse`) or if a new one
    /// is not whole. `oApp.oZumpa` is closed and opened again here. Close the practice's database first, or pass it as
    /// `held` if it is open exclusively and nobody may get in between; it is then closed at the last moment.
    Status commit(const QStringList& obsolete = {}, Database held = {});
    /// Whether a failed commit failed too late to be undone, so that the practice cannot be used until it is finished.
    bool isDecided() const { return isDecided_; }

private:
    Replacement(QString folder, std::unique_ptr<LockFile> lock);

    QString folder_;
    std::unique_ptr<LockFile> lock_;
    bool isDecided_ = false;
};

/// Finishes or undoes a replacement that was cut off. Call it before reading any file of a practice; it costs nothing
/// when there is none. Fails with `TableError::kInUse` while another station is swapping the files.
Status finishReplacement(const QString& folder);

/// Whether a replacement of the practice's files was cut off after it was decided, so that `finishReplacement` puts the
/// new files in place.
bool isReplacementDecided(const QString& folder);

/// Erases what a replacement has left behind, for a practice that is being erased itself.
void discardReplacement(const QString& folder);

} // namespace zepir
