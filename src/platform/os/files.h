#pragma once

#include "platform/core/error.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace zepir {

/// True for a file, false for a folder.
bool fileExists(const QString& path);

/// Whether anything stands under the name: a file, a folder, a device, a pipe, or a link even where it leads nowhere.
bool nameTaken(const QString& path);

/// Refuses with a Czech text naming the path whatever is not a plain file to read: a missing one, a folder, and a
/// device, pipe or socket, or a link to one, which would hold its reader for ever or give it endless bytes. Every
/// reader of a file that the user names asks this first.
Status regularFile(const QString& path);

/// Opens a file to read, refusing first what `regularFile` refuses.
Status openToRead(QFile& file, const QString& path);

/// Refuses what `openToRead` refuses.
Result<QByteArray> readFile(const QString& path);

/// Writes aside, syncs and renames into place: after a failure the old file is still whole.
/// The number of the error of a write that found no room on the disk, as the table layer's.
inline constexpr int kNoRoomOnDisk = 56;

Status writeFile(const QString& path, const QByteArray& bytes);

/// As `writeFile`, but aside under the name given, which no one else writes: a later run that holds the same lock
/// knows what a kill left of it by that name. One left by a kill is replaced.
Status writeFileThrough(const QString& path, const QString& aside, const QByteArray& bytes);

/// Writes a new file and syncs it once, under the name given: for a caller that decides itself when the file takes
/// its real name. Refuses a name that is taken.
Status writeNewFile(const QString& path, const QByteArray& bytes);

/// Renames in one step over the target, whose permissions the file takes. The folder is not synced: the caller
/// syncs each folder once when all its names are given.
Status renameFile(const QString& source, const QString& target);

/// Appends in one write, so that the lines of two processes do not mix. Creates a missing file.
Status appendToFile(const QString& path, const QByteArray& bytes);

/// Copies the bytes as safely as `writeFile`; the copy is writable and gets the current time.
Status copyFile(const QString& source, const QString& target);

/// How a path given to a function here is taken.
enum class Spelling {
    Find,    ///< its spelling on disk is looked up, which for a missing name reads its whole folder
    AsGiven, ///< it is spelt as on disk already, or is new
};

/// Replaces the target in one step, or by a copy when it lies on another disk.
Status moveFile(const QString& source, const QString& target, Spelling spelling = Spelling::Find);

/// A name in the folder that nothing holds yet: the stem with the extension, or with "_2", "_3" ... before it.
QString freeFileName(const QString& folder, const QString& stem, const QString& extension);

/// Succeeds when no file of that name is left, also when there was none. Refuses a folder.
Status eraseFile(const QString& path);

enum class Depth { Entries, Everything };

/// Makes sure that the folder's list of entries, or also all that lies under it, is on the disk itself.
Status syncFolder(const QString& folder, Depth depth);

/// A name beside a target under which something else (SQLite, a ZIP or PDF writer) builds the new file.
/// `commit` syncs it and renames it into place; without that it is erased.
class AsideFile {
public:
    explicit AsideFile(const QString& target, Spelling spelling = Spelling::Find);
    /// Under a name that only the caller writes.
    AsideFile(const QString& target, const QString& aside);
    ~AsideFile();
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    /// Where to write; the file does not exist yet.
    const QString& path() const { return path_; }
    Status commit();

private:
    QString target_;
    QString path_;
};

/// What a long write appends to a file, let go from the system's file cache once it is on the disk: gigabytes that
/// are written once and not read again would otherwise fill the computer's memory and push out what it held of other
/// files. What the file held when this began stays cached, and nothing written is lost, on the disk yet or not.
class AppendedPages {
public:
    explicit AppendedPages(const QString& path);
    ~AppendedPages();
    AppendedPages(const AppendedPages&) = delete;
    AppendedPages& operator=(const AppendedPages&) = delete;

    /// Lets go what was appended since the last time, except its last `kept` bytes, which the next write may change.
    void release(qint64 kept);

private:
    int descriptor_ = -1;
    qint64 from_ = 0;
};

} // namespace zepir
