#include "platform/os/temp.h"

#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>

namespace zepir {
namespace {

QString freeTempName()
{
    static std::atomic<quint32> counter = 0;
    return privateTempFolder() + "zib" + QString::number(++counter, 16).toUpper() + ".TMP";
}

} // namespace

QString privateTempFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/zepir-XXXXXX");
    if (!folder.isValid())
        throw Failure(0, "Nepodařilo se získat pracovní složku.");
    // A cleaner of old temporary files may have removed it under a program that runs for weeks.
    QDir().mkdir(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return withSlash(folder.path());
}

QString uniqueName()
{
    // A random start keeps two stations apart when they name files in one folder.
    static std::atomic<quint64> counter = QRandomGenerator::system()->generate64() >> 1;
    return '_' + QString::number(++counter, 36).toUpper().rightJustified(9, '0').right(9);
}

Result<QString> makeTempFile()
{
    QFile file(freeTempName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return Error{0, "Nemohu vytvořit soubor " + file.fileName()};
    return file.fileName();
}

WorkFolder::WorkFolder() : path_(withSlash(freeTempName()))
{
    makeFolder(path_).orThrow();
}

WorkFolder::~WorkFolder()
{
    (void)removeFolder(path_); // what stays goes with the private folder
}

} // namespace zepir
