#pragma once

#include "platform/core/error.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zepir {

bool folderExists(const QString& path);

/// Makes the folder with its missing parents; succeeds when it exists afterwards.
Status makeFolder(const QString& path);

/// Removes the folder with all it holds; links are removed, never followed. Refuses an empty name and the root.
Status removeFolder(const QString& path);

enum class Hidden { Skip, Include };

/// What a listing of files and folders passes over, below a folder and in its folders: links to folders, and names that
/// the system's encoding cannot spell. Each path is relative to the folder, with a word of why.
struct UnlistedEntry {
    QString path;
    enum class Why { FolderLink, UnreadableName } why;
};
std::vector<UnlistedEntry> unlistedEntries(const QString& folder);

/// The bare names of the folder's files that match the mask, sorted blind to case. A missing folder has none.
QStringList listFiles(const QString& folder, const QString& mask = "*", Hidden hidden = Hidden::Skip);
/// The same for subfolders, leaving out links.
QStringList listFolders(const QString& folder, const QString& mask = "*", Hidden hidden = Hidden::Skip);

/// Whether a file can really be made there: permissions alone do not tell on a network folder or a full disk.
bool isWritableFolder(const QString& folder);

// The system's folders, each ending in "/".
QString homeFolder();
QString documentsFolder();
/// Where the user's removable media are mounted, for a chooser that is to open at them; the home folder when no such
/// place exists.
QString mediaFolder();
QString programFolder();

enum class DriveKind { Unreachable = 1, Removable = 2, Fixed = 3, Network = 4, Optical = 5 };

/// The kind of disk under an absolute path, judged by its nearest existing folder.
DriveKind driveKind(const QString& path);

} // namespace zepir
