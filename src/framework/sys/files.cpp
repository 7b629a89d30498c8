#include "framework/sys/files.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"

#include <QDateTime>
#include <QDir>

namespace zepir {
namespace {

bool refused(const QString& text)
{
    msg::chyba(text + "\rJsou nastavena dostatečná práva?");
    return false;
}

bool eraseEntry(const QFileInfo& entry, bool withSubfolders)
{
    if (entry.isDir() && !entry.isSymLink())
        return withSubfolders && sys_deladr(entry.filePath(), true);
    return eraseFile(entry.filePath()) || refused("Nemohu vymazat soubor " + entry.filePath());
}

} // namespace

bool sys_copyfile(const QString& source, const QString& target)
{
    const Status copied = copyFile(source, target);
    if (!copied)
        msg::fatalchyba(copied.error().text);
    return copied.ok();
}

bool sys_copyadr(const QString& source, const QString& target)
{
    const QStringList names = listFiles(source);
    if (!makeFolder(target))
        return false;
    return std::ranges::all_of(
        names, [&](const QString& name) { return sys_copyfile(joinPath(source, name), joinPath(target, name)); });
}

bool sys_copyadrr(const QString& source, const QString& target)
{
    if (isInsideFolder(source, target))
        return false; // the copy would never end
    if (!sys_copyadr(source, target))
        return false;
    bool whole = true;
    for (const QString& name : listFolders(source))
        whole = sys_copyadrr(joinPath(source, name), joinPath(target, name)) && whole;
    return whole;
}

bool sys_deladr(const QString& folder, bool withSubfolders)
{
    if (folder.trimmed().isEmpty())
        return false;
    if (!folderExists(folder))
        return true;
    const QDir directory(resolvePath(folder));
    if (QDir(directory.canonicalPath()).isRoot())
        return false;
    bool emptied = true;
    for (const QFileInfo& entry :
         directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        emptied = eraseEntry(entry, withSubfolders) && emptied;
    return emptied && (QDir().rmdir(directory.path()) || refused("Nemohu vymazat adresář " + withSlash(folder)));
}

int sys_vymaz_stare_soubory(const QString& folder, QDate before)
{
    int count = 0;
    for (const QString& name : listFiles(folder)) {
        const QString path = joinPath(folder, name);
        if (QFileInfo(path).lastModified().date() < before) {
            (void)eraseFile(path); // the next clean-up tries again
            ++count;
        }
    }
    return count;
}

QDate sys_getdate(const QString& pathOrMask)
{
    const QString folder = folderOf(pathOrMask);
    const QString mask = fileNameOf(pathOrMask);
    const QStringList names = listFiles(folder, mask, Hidden::Include) + listFolders(folder, mask, Hidden::Include);
    return names.size() == 1 ? QFileInfo(joinPath(folder, names.first())).lastModified().date() : QDate();
}

QString sys_encode_file(const QString& path)
{
    return QString::fromLatin1(readFile(path).valueOr({}).toBase64());
}

QString sys_decode_file(const QString& base64)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.simplified().remove(' ').toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QString path = privateTempFolder() + "zib" + uniqueName() + ".TMP";
    return decoded && writeFile(path, *decoded) ? path : QString();
}

QString sys_dej_img(const QString& picture)
{
    return joinPath(":/data/bitmapy", fileNameOf(picture));
}

bool sys_isfileinside(const QString& picture)
{
    return fileExists(sys_dej_img(picture));
}

QString sys_extract_file(const QString& picture, bool rename, const QString& prefix)
{
    QString name = fileNameOf(picture);
    if (rename)
        name = prefix.isEmpty() ? uniqueName() + '.' + extensionOf(name) : prefix + name;
    const QString target = privateTempFolder() + name;
    const bool there = fileExists(target) || (sys_isfileinside(picture) && sys_copyfile(sys_dej_img(picture), target));
    return there ? target : QString();
}

void sys_copyarray(const QStringList& pictures)
{
    for (const QString& picture : pictures) {
        const QString target = joinPath(oApp.sys_datapath1, "BITMAPY/" + fileNameOf(picture));
        if (fileExists(target))
            continue;
        if (sys_isfileinside(picture))
            sys_copyfile(sys_dej_img(picture), target);
        else
            msg::fatalchyba("Soubor " + picture + " neexistuje!");
    }
}

} // namespace zepir
