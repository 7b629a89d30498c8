#include "platform/os/files.h"

#include "platform/os/paths.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepir {
namespace {

constexpr qint64 kCopyBlock = 1 << 20;

Error cannotOpen(const QString& path)
{
    return {0, "Nemohu otevřít soubor " + path};
}

Error cannotCreate(const QString& path)
{
    return {0, "Nemohu vytvořit soubor " + path};
}

/// Whether the call that just failed lacked room: a full disk, a quota, a limit of the file's size.
bool lackedRoom()
{
    return errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
}

Error cannotWrite(const QString& path)
{
    if (lackedRoom())
        return {kNoRoomOnDisk, "Nemohu zapsat soubor " + path + ": na disku není dost místa."};
    return {0, "Nemohu zapsat soubor " + path};
}

bool syncToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool renameOver(const QString& source, const QString& target)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    syncToDisk(QFileInfo(target).absolutePath()); // not every network file system can sync a folder
    return true;
}

// A rename would get round the protection of a read-only file.
bool isProtected(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && (info.isDir() || !info.permission(QFile::WriteOwner));
}

template <class Fill>
Status writeThrough(AsideFile& aside, const QString& target, Fill fill)
{
    QFile file(aside.path());
    if (isProtected(resolvePath(target)) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return cannotCreate(target);
    if (!fill(file) || !file.flush())
        return cannotWrite(target);
    file.close();
    return aside.commit();
}

template <class Fill>
Status writeAside(const QString& target, Fill fill)
{
    AsideFile aside(target);
    return writeThrough(aside, target, fill);
}

} // namespace

bool fileExists(const QString& path)
{
    return QFileInfo(resolvePath(path)).isFile();
}

bool nameTaken(const QString& path)
{
    struct stat entry = {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(resolvePath(path)).constData(), &entry) == 0;
}

Status regularFile(const QString& path)
{
    // What the program carries inside itself is no file of the disk.
    if (path.startsWith(u':'))
        return QFileInfo(path).isFile() ? Status() : Status(cannotOpen(path));
    struct stat entry = {};
    const QByteArray name = QFile::encodeName(resolvePath(path));
    if (path.isEmpty() || ::stat(name.constData(), &entry) != 0)
        return Error{0, nameTaken(path) ? QString("Soubor %1 je odkazem, který nikam nevede.").arg(path)
                                        : cannotOpen(path).text};
    if (S_ISDIR(entry.st_mode))
        return Error{0, QString("%1 není soubor, ale složka.").arg(path)};
    if (!S_ISREG(entry.st_mode))
        return Error{
            0, QString("%1 není obyčejný soubor (je to zařízení, roura nebo odkaz na ně), nelze jej číst.").arg(path)};
    return {};
}

Status openToRead(QFile& file, const QString& path)
{
    ZEPIR_TRY(regularFile(path));
    file.setFileName(resolvePath(path));
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return cannotOpen(path);
    return {};
}

Result<QByteArray> readFile(const QString& path)
{
    QFile file;
    ZEPIR_TRY(openToRead(file, path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return Error{0, "Nemohu přečíst soubor " + path};
    return bytes;
}

Status writeFile(const QString& path, const QByteArray& bytes)
{
    return writeAside(path, [&](QFile& file) { return file.write(bytes) == bytes.size(); });
}

Status writeFileThrough(const QString& path, const QString& aside, const QByteArray& bytes)
{
    QFile::remove(aside);
    AsideFile file(path, aside);
    return writeThrough(file, path, [&](QFile& into) { return into.write(bytes) == bytes.size(); });
}

Status writeNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return cannotCreate(path);
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const Error failed = cannotWrite(path);
        file.close();
        QFile::remove(path);
        return failed;
    }
    return {};
}

Status renameFile(const QString& source, const QString& target)
{
    // Other workstations must keep their access to a shared file.
    if (QFileInfo(target).isFile())
        QFile::setPermissions(source, QFile::permissions(target));
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        return Error{0, "Nemohu přejmenovat soubor " + source + " na " + target};
    return {};
}

Status appendToFile(const QString& path, const QByteArray& bytes)
{
    QFile file(resolvePath(path));
    if (path.isEmpty() || !file.open(QIODevice::Append | QIODevice::Unbuffered))
        return cannotOpen(path);
    // Appending alone is not atomic on a network folder; the lock is released by closing.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ::fcntl(file.handle(), F_OFD_SETLKW, &whole);
    if (file.write(bytes) != bytes.size())
        return cannotWrite(path);
    return {};
}

Status copyFile(const QString& source, const QString& target)
{
    if (!fileExists(source))
        return Error{0, "Nemohu zkopírovat soubor " + source};
    QFile input(resolvePath(source));
    if (!input.open(QIODevice::ReadOnly))
        return cannotOpen(source);
    return writeAside(target, [&](QFile& output) {
        for (QByteArray block = input.read(kCopyBlock); !block.isEmpty(); block = input.read(kCopyBlock)) {
            if (output.write(block) != block.size())
                return false;
        }
        return input.error() == QFile::NoError;
    });
}

Status moveFile(const QString& source, const QString& target, Spelling spelling)
{
    const bool asGiven = spelling == Spelling::AsGiven;
    if (renameOver(asGiven ? source : resolvePath(source), asGiven ? target : resolvePath(target)))
        return {};
    if (errno != EXDEV)
        return Error{0, "Nemohu přesunout soubor " + source + " do " + target};
    ZEPIR_TRY(copyFile(source, target));
    return eraseFile(source);
}

QString freeFileName(const QString& folder, const QString& stem, const QString& extension)
{
    const QString base = withSlash(folder) + stem;
    QString name = base + extension;
    for (int number = 2; QFileInfo::exists(resolvePath(name)); ++number)
        name = base + '_' + QString::number(number) + extension;
    return name;
}

Status eraseFile(const QString& path)
{
    const QFileInfo info(resolvePath(path));
    if (!info.exists() && !info.isSymLink())
        return {};
    if (::unlink(QFile::encodeName(info.filePath()).constData()) != 0)
        return Error{0, "Nemohu vymazat soubor " + path};
    return {};
}

Status syncFolder(const QString& folder, Depth depth)
{
    const QString path = resolvePath(folder);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (QDirIterator entries(path, everything, QDirIterator::Subdirectories);
         depth == Depth::Everything && entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!syncToDisk(entry.filePath()) && entry.isFile())
            return cannotWrite(entry.filePath());
    }
    // A folder that is gone, or whose entries do not reach the disk, holds nothing that one may rely on; a file
    // system that cannot sync a folder at all is no such failure.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return Error{0, "Nemohu zapsat do adresáře " + folder};
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
    ::close(descriptor);
    if (!synced)
        return Error{0, "Nemohu zapsat do adresáře " + folder};
    return {};
}

AsideFile::AsideFile(const QString& target, Spelling spelling)
    : target_(spelling == Spelling::Find ? resolvePath(target) : target),
      path_(folderOf(target_) + ".~" + QString::number(QRandomGenerator::system()->generate64(), 36) + ".tmp")
{
}

AsideFile::AsideFile(const QString& target, const QString& aside) : target_(resolvePath(target)), path_(aside) {}

AsideFile::~AsideFile()
{
    QFile::remove(path_);
}

Status AsideFile::commit()
{
    // Other workstations must keep their access to a shared file.
    if (QFileInfo(target_).isFile())
        QFile::setPermissions(path_, QFile::permissions(target_));
    if (!syncToDisk(path_) || !renameOver(path_, target_))
        return cannotWrite(target_);
    return {};
}

AppendedPages::AppendedPages(const QString& path)
    : descriptor_(::open(QFile::encodeName(resolvePath(path)).constData(), O_RDONLY | O_CLOEXEC))
{
    struct stat status {};
    if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0)
        from_ = status.st_size;
}

AppendedPages::~AppendedPages()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void AppendedPages::release(qint64 kept)
{
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0)
        return;
    // Only a cache is let go: where the system keeps the pages all the same, nothing is lost.
    if (const qint64 until = status.st_size - kept; until > from_) {
        ::posix_fadvise(descriptor_, from_, until - from_, POSIX_FADV_DONTNEED);
        from_ = until;
    }
}

} // namespace zepir
