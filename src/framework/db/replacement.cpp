#include "framework/db/replacement.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/lock_file.h"
#include "platform/os/paths.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"

#include <QFileInfo>

namespace zepir {
namespace {

// The work folder has the first name while it is built and the second once the replacement is decided.
constexpr char kBuilding[] = ".priprava/";
constexpr char kDecided[] = ".vymena/";
constexpr char kLock[] = ".vymena.lck";
// Inside it:
constexpr char kNewFiles[] = "nove/";
constexpr char kOldFiles[] = "stare/";
constexpr char kObsoleteList[] = "odstranit.txt";

QStringList entriesOf(const QString& folder)
{
    return listFiles(folder, "*", Hidden::Include) + listFolders(folder, "*", Hidden::Include);
}

/// Null while another holds it.
std::unique_ptr<LockFile> lockReplacements(const QString& folder)
{
    auto lock = std::make_unique<LockFile>(LockFile::open(folder + kLock).orThrow());
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

Error busyError(const QString& folder)
{
    return {TableError::kInUse, "Data ve složce " + folder + " právě nahrazuje jiný uživatel."};
}

/// Keeps every station out of the databases that the swap touches; our own settings table is let go meanwhile.
class Claims {
public:
    Claims(const QString& folder, const QString& newFiles, const QStringList& obsolete) : ownStore_(folder)
    {
        QStringList names = listFiles(newFiles) + obsolete;
        names.removeIf([&](const QString& name) {
            return !isDatabaseFile(newFiles + name) && !isDatabaseFile(joinPath(folder, name));
        });
        QStringList claimed;
        for (const QString& name : names) {
            if (!claimed.contains(name, Qt::CaseInsensitive))
                claims_.push_back(DatabaseClaim::take(joinPath(folder, name)).orThrow());
            claimed << name;
        }
    }

private:
    struct OwnStore {
        explicit OwnStore(const QString& folder)
        {
            if (oApp.oZumpa && oApp.oZumpa->database().isOpen() &&
                isInsideFolder(folder, oApp.oZumpa->nazevconfigu())) {
                store = oApp.oZumpa;
                store->close();
            }
        }
        ~OwnStore()
        {
            if (store)
                std::ignore = store->reopen_file(); // its next use reports a failure
        }
        std::shared_ptr<zumpa> store;
    };

    OwnStore ownStore_; // opens again after the claims are gone
    std::vector<DatabaseClaim> claims_;
};

/// Readies the new files: whole, without the lock files of their making, and on the disk itself.
void verify(const QString& newFiles, const QString& folder, const QStringList& obsolete)
{
    for (const QString& name : listFiles(newFiles)) {
        if (isDatabaseFile(newFiles + name))
            Database::open(newFiles + name, OpenMode::Exclusive).orThrow();
    }
    const QString target = withSlash(resolvePath(folder));
    const FolderNames there(target);
    for (const QString& name : entriesOf(newFiles)) {
        const QFileInfo old(target + there.spelling(name));
        const bool isFolder = folderExists(newFiles + name);
        if (!isFolder && isDatabaseCompanion(name))
            eraseFile(newFiles + name).orThrow();
        else if (old.exists() && old.isDir() != isFolder && !obsolete.contains(name, Qt::CaseInsensitive))
            throw Failure(0, "Nemohu nahradit " + old.filePath());
        else if (isFolder && old.isDir() && !obsolete.contains(name, Qt::CaseInsensitive))
            verify(newFiles + name + '/', old.filePath(), {});
    }
}

void moveInto(const QString& source, const QString& target)
{
    const QString folder = withSlash(resolvePath(target));
    const FolderNames there(folder);
    for (const QString& name : entriesOf(source)) {
        const QString place = folder + there.spelling(name);
        if (QFileInfo(place).isDir()) {
            moveInto(source + name + '/', place);
            continue;
        }
        // The journal of the old file would be played into the new one.
        if (const QString journal = folder + there.spelling(journalNameOf(name)); QFileInfo(journal).isFile())
            eraseFile(journal).orThrow();
        moveFile(source + name, place, Spelling::AsGiven).orThrow();
    }
}

QStringList obsoleteOf(const QString& work)
{
    if (!fileExists(work + kObsoleteList))
        return {};
    return QString::fromUtf8(readFile(work + kObsoleteList).orThrow()).split(u'\n', Qt::SkipEmptyParts);
}

/// Every step can be repeated, so it does not matter where an earlier run was cut off.
void swap(const QString& folder)
{
    const QString work = folder + kDecided;
    int number = 0;
    for (const QString& name : obsoleteOf(work)) {
        const QString old = joinPath(folder, name);
        const QString aside = work + kOldFiles + QString::number(++number);
        // A file that has a successor is replaced in one step, so that it is never missing.
        if (QFileInfo::exists(old) && !(fileExists(old) && fileExists(work + kNewFiles + name)))
            moveFile(old, aside).orThrow();
    }
    eraseFile(work + kObsoleteList).orThrow();
    std::ignore = syncFolder(work, Depth::Entries);
    moveInto(work + kNewFiles, folder);
    // What is left is rubbish, which under this name a later start removes if we cannot.
    moveFile(withoutSlash(work), withoutSlash(folder + kBuilding)).orThrow();
}

void recover(const QString& folder)
{
    if (const QString work = folder + kDecided; folderExists(work)) {
        const Claims claims(folder, work + kNewFiles, obsoleteOf(work));
        swap(folder);
    }
    if (folderExists(folder + kBuilding))
        std::ignore = removeFolder(folder + kBuilding);
}

} // namespace

Replacement::Replacement(QString folder, std::unique_ptr<LockFile> lock)
    : folder_(std::move(folder)), lock_(std::move(lock))
{
}

Replacement::Replacement(Replacement&&) noexcept = default;

Replacement::~Replacement()
{
    if (lock_ && folderExists(folder_ + kBuilding))
        std::ignore = removeFolder(folder_ + kBuilding);
}

Result<Replacement> Replacement::begin(const QString& folder)
{
    return attempt([&]() -> Result<Replacement> {
        ZEPIR_TRY(makeFolder(folder));
        const QString path = withSlash(resolvePath(folder));
        auto lock = lockReplacements(path);
        if (!lock)
            return busyError(path);
        recover(path);
        if (folderExists(path + kBuilding))
            return Error{0, "Nemohu vymazat adresář " + path + kBuilding};
        Replacement replacement(path, std::move(lock));
        ZEPIR_TRY(makeFolder(replacement.path()));
        ZEPIR_TRY(makeFolder(path + kBuilding + kOldFiles));
        return replacement;
    });
}

QString Replacement::path() const
{
    return folder_ + (isDecided_ ? kDecided : kBuilding) + kNewFiles;
}

Status Replacement::commit(const QStringList& obsolete, Database held)
{
    return attempt([&]() -> Status {
        for (const QString& name : obsolete) {
            if (!isInsideFolder(folder_, joinPath(folder_, name)) || name.startsWith(u'.') || name.contains(u'\n'))
                return Error{0, "Nemohu nahradit " + folder_ + name};
        }
        // A lock file that was removed would no longer keep anyone out.
        QStringList removed = obsolete;
        removed.removeIf(isDatabaseCompanion);
        verify(path(), folder_, removed);
        ZEPIR_TRY(writeFile(folder_ + kBuilding + kObsoleteList, removed.join(u'\n').toUtf8()));
        ZEPIR_TRY(syncFolder(folder_ + kBuilding, Depth::Everything));

        held.close();
        const Claims claims(folder_, path(), removed);
        ZEPIR_TRY(moveFile(withoutSlash(folder_ + kBuilding), withoutSlash(folder_ + kDecided)));
        isDecided_ = true;
        swap(folder_);
        return {};
    });
}

Status finishReplacement(const QString& folder)
{
    const QString path = withSlash(resolvePath(folder));
    const bool isDecided = QFileInfo::exists(path + kDecided);
    if (!isDecided && !QFileInfo::exists(path + kBuilding))
        return {};
    const Status recovered = attempt([&]() -> Status {
        const auto lock = lockReplacements(path);
        if (!lock)
            return busyError(path);
        recover(path);
        return {};
    });
    // Files that are only being built are in nobody's way.
    return isDecided ? recovered : Status();
}

bool isReplacementDecided(const QString& folder)
{
    return QFileInfo::exists(withSlash(resolvePath(folder)) + kDecided);
}

void discardReplacement(const QString& folder)
{
    for (const char* work : {kDecided, kBuilding}) {
        if (folderExists(joinPath(folder, work)))
            std::ignore = removeFolder(joinPath(folder, work));
    }
}

} // namespace zepir
