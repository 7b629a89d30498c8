#include "platform/os/folders.h"

#include "platform/os/media.h"
#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <dirent.h>
#include <sys/stat.h>

namespace zepir {
namespace {

QStringList listEntries(const QString& folder, const QString& mask, Hidden hidden, QDir::Filters filters)
{
    if (folder.isEmpty())
        return {};
    if (hidden == Hidden::Include)
        filters |= QDir::Hidden | QDir::System;
    QStringList names = QDir(resolvePath(folder)).entryList(filters, QDir::Name | QDir::IgnoreCase);
    if (mask != "*")
        names.removeIf([&](const QString& name) { return !matchesMask(name, mask); });
    return names;
}

} // namespace

bool folderExists(const QString& path)
{
    return QFileInfo(resolvePath(path)).isDir();
}

Status makeFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(resolvePath(path)))
        return Error{0, "Nemohu založit adresář " + path};
    return {};
}

Status removeFolder(const QString& path)
{
    const QFileInfo info(withoutSlash(resolvePath(path)));
    const Error refused{0, "Nemohu vymazat adresář " + path};
    if (path.isEmpty() || info.canonicalFilePath() == QDir::rootPath())
        return refused;
    if (!(info.isSymLink() ? QFile::remove(info.filePath()) : QDir(info.filePath()).removeRecursively()))
        return refused;
    return {};
}

namespace {

void collectUnlisted(const QByteArray& root, const QString& relative, std::vector<UnlistedEntry>& out)
{
    const QByteArray here = root + QFile::encodeName(relative);
    DIR* folder = ::opendir(here.constData());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString shown = relative + QString(utf8(name));
        if (utf8.hasError()) {
            out.push_back({shown, UnlistedEntry::Why::UnreadableName});
            continue;
        }
        struct stat link {};
        struct stat target {};
        const QByteArray path = here + name;
        if (::lstat(path.constData(), &link) != 0)
            continue;
        if (S_ISLNK(link.st_mode)) {
            if (::stat(path.constData(), &target) == 0 && S_ISDIR(target.st_mode))
                out.push_back({shown, UnlistedEntry::Why::FolderLink});
        } else if (S_ISDIR(link.st_mode)) {
            collectUnlisted(root, shown + '/', out);
        }
    }
    ::closedir(folder);
}

} // namespace

std::vector<UnlistedEntry> unlistedEntries(const QString& folder)
{
    std::vector<UnlistedEntry> found;
    collectUnlisted(QFile::encodeName(withSlash(resolvePath(folder))), {}, found);
    return found;
}

QStringList listFiles(const QString& folder, const QString& mask, Hidden hidden)
{
    return listEntries(folder, mask, hidden, QDir::Files);
}

QStringList listFolders(const QString& folder, const QString& mask, Hidden hidden)
{
    QStringList names = listEntries(folder, mask, hidden, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    names.removeIf([&](const QString& name) { return !folderExists(withSlash(folder) + name); });
    return names;
}

bool isWritableFolder(const QString& folder)
{
    if (!folderExists(folder))
        return false;
    QTemporaryFile probe(withSlash(resolvePath(folder)) + "XXXXXXXX.TMP");
    return probe.open() && probe.write("Test zapisovatelnosti media.") > 0 && probe.flush();
}

QString homeFolder()
{
    return withSlash(QDir::homePath());
}

QString documentsFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString mediaFolder()
{
    const QString user = qEnvironmentVariable("USER");
    const QStringList places =
        user.isEmpty() ? QStringList{"/media"} : QStringList{"/run/media/" + user, "/media/" + user, "/media"};
    for (const QString& place : places) {
        if (QFileInfo(place).isDir())
            return withSlash(place);
    }
    return homeFolder();
}

QString programFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

DriveKind driveKind(const QString& path)
{
    if (!isAbsolutePath(path))
        return DriveKind::Unreachable;
    QFileInfo nearest(QDir::cleanPath(resolvePath(path)));
    while (!nearest.exists())
        nearest.setFile(nearest.path());
    if (!nearest.isDir() && !nearest.isFile())
        return DriveKind::Unreachable;

    // A disk that the mount table does not list, as in a chroot, is taken for a fixed one.
    const QStorageInfo storage(nearest.filePath());
    static const QByteArrayList network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "fuse.gvfsd-fuse"};
    const QByteArray type = storage.fileSystemType();
    if (network.contains(type))
        return DriveKind::Network;
    if (type == "iso9660" || type == "udf")
        return DriveKind::Optical;
    return removableMediumOf(path) ? DriveKind::Removable : DriveKind::Fixed;
}

} // namespace zepir
