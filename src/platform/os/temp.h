#pragma once

#include "platform/core/error.h"

#include <QString>

class QFile;

namespace zepir {

/// This process's own temporary folder, ending in "/": mode 0700, made on first use and removed at exit.
/// Throws `Failure` when it cannot be made.
QString privateTempFolder();

/// Removes the private folders of this account's runs that ended without removing theirs, as a killed one does; a
/// folder whose run still lives is left. Returns how many were removed.
int sweepStaleTempFolders();

/// An underscore and nine capitals and digits, never the same twice in one run.
QString uniqueName();

/// A new empty file "zib….TMP" in the private folder; the caller erases it.
Result<QString> makeTempFile();

/// Opens `file` for reading and writing on a new file of `folder` that has no name there, so that a process killed
/// at any moment leaves nothing of it. Where the folder's file system makes no such file, the file has its name only
/// between its making and its removal, a moment later. The file goes when it is closed.
Status openNamelessFile(QFile& file, const QString& folder);

/// A new empty folder in the private folder, removed with its contents when this goes. Throws `Failure`.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    /// Ends in "/".
    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace zepir
