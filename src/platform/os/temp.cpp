#include "platform/os/temp.h"

#include "platform/os/folders.h"
#include "platform/os/lock_file.h"
#include "platform/os/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace zepir {
namespace {

constexpr char kPrefix[] = "zepir-";
constexpr char kOwnerFile[] = ".owner";
constexpr int kStartingSeconds = 60;

QString freeTempName()
{
    static std::atomic<quint32> counter = 0;
    return privateTempFolder() + "zib" + QString::number(++counter, 16).toUpper() + ".TMP";
}

} // namespace

QString privateTempFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/" + kPrefix + "XXXXXX");
    if (!folder.isValid())
        throw Failure(0, "Nepodařilo se získat pracovní složku.");
    // A cleaner of old temporary files may have removed it under a program that runs for weeks.
    QDir().mkdir(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Held while the process lives, so that another run of this account tells a live folder from a left one.
    static const std::optional<LockFile> owner = [] {
        auto lock = LockFile::open(folder.path() + '/' + kOwnerFile);
        return lock && lock->tryLock(0) ? std::optional<LockFile>(std::move(*lock)) : std::nullopt;
    }();
    return withSlash(folder.path());
}

int sweepStaleTempFolders()
{
    const QString own = withoutSlash(privateTempFolder());
    const QDateTime now = QDateTime::currentDateTime();
    int swept = 0;
    const QFileInfoList entries = QDir(QDir::tempPath())
                                      .entryInfoList({QString(kPrefix) + '*'}, QDir::Dirs | QDir::NoDotAndDotDot |
                                                                                   QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        // A run that is starting has made its folder, but perhaps not yet taken its lock.
        if (entry.absoluteFilePath() == own || entry.ownerId() != ::geteuid() ||
            entry.lastModified().secsTo(now) < kStartingSeconds)
            continue;
        const bool isLeft = attempt([&]() -> Result<bool> {
                                auto lock = LockFile::open(entry.absoluteFilePath() + '/' + kOwnerFile);
                                return lock && lock->tryLock(0);
                            }).valueOr(false);
        if (isLeft && removeFolder(entry.absoluteFilePath()))
            ++swept;
    }
    return swept;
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

Status openNamelessFile(QFile& file, const QString& folder)
{
    const QByteArray path = QFile::encodeName(withoutSlash(resolvePath(folder)));
    int handle = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (handle < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        QByteArray name = path + "/zepir-work-XXXXXX";
        handle = ::mkostemp(name.data(), O_CLOEXEC);
        if (handle >= 0)
            ::unlink(name.constData());
    }
    if (handle < 0)
        return Error{0, "Ve složce " + folder + " nelze vytvořit pracovní soubor."};
    if (!file.open(handle, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return Error{0, "Ve složce " + folder + " nelze otevřít pracovní soubor."};
    }
    return {};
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
