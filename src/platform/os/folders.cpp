#include "platform/os/folders.h"

#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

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
    const QString root = storage.rootPath();
    return root.startsWith("/media/") || root.startsWith("/run/media/") ? DriveKind::Removable : DriveKind::Fixed;
}

} // namespace zepir
