#pragma once

#include <QHash>
#include <QString>

// Paths come from settings and tables that other workstations wrote, so every function of this library takes either
// separator and finds a name in any case. Results use "/".

namespace zepir {

/// The path as it is spelt on disk: each existing part is found in any case, a missing tail stays as given, and so does
/// a trailing separator. A path on "C:" lies under the user's documents. Call it before handing a path to Qt or SQLite.
QString resolvePath(const QString& path);

/// `name` (which may have several parts) inside `folder`, resolved.
QString joinPath(const QString& folder, const QString& name);

/// The folder ending in exactly one "/"; an empty text stays empty.
QString withSlash(const QString& folder);
QString withoutSlash(const QString& folder);

/// The folder part with its trailing "/", empty for a bare name.
QString folderOf(const QString& path);
QString fileNameOf(const QString& path);
/// The file name up to its last dot; empty for a name without a dot.
QString stemOf(const QString& path);
/// The file name without its extension, or the whole name when it has none.
QString baseNameOf(const QString& path);
/// What follows the last dot of the file name; empty for a name without a dot.
QString extensionOf(const QString& path);
/// Replaces or adds the extension, which is given without its dot.
QString withExtension(const QString& path, const QString& extension);

bool isAbsolutePath(const QString& path);
/// Whether both name the same place, whatever their spelling or trailing separator.
bool samePath(const QString& first, const QString& second);
/// Whether `path` lies below `folder` once "." and ".." are resolved.
bool isInsideFolder(const QString& folder, const QString& path);

/// The names in one folder, found in any case, for work over many names there: `joinPath` reads the whole folder for
/// each name that is not there yet. It knows only what it was told of since it read the folder.
class FolderNames {
public:
    /// Reads the folder, which must be spelt as on disk; a missing folder has no names.
    explicit FolderNames(const QString& folder);

    /// The name as the folder spells it, or as given when the folder has none of that name.
    QString spelling(const QString& name) const;
    /// Another name, that this program has just made there.
    void add(const QString& name);

private:
    QHash<QString, QString> names_;
};

/// Matches a name against a mask with "*" and "?", blind to case; "*.*" also takes names without a dot.
bool matchesMask(const QString& name, const QString& mask);

} // namespace zepir
