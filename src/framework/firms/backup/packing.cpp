#include "framework/firms/backup/packing.h"

#include "framework/config/secret_key.h"
#include "framework/context/aplikace.h"
#include "framework/db/dbcontrol.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"

#include <QFileInfo>

#include <algorithm>

namespace zepir {
namespace {

bool liesInRoot(const ZipSource& source)
{
    return !source.entry.contains(u'/');
}

/// Wherever a folder to pack may lie, the key of the secrets in it stays out.
bool isSecretKey(const ZipSource& source)
{
    return fileNameOf(source.entry).compare(kSecretKeyFile, Qt::CaseInsensitive) == 0;
}

/// The open practice may be ours alone, and then it refuses a second opening.
Result<Database> openingOf(const QString& database)
{
    if (samePath(database, cDatabase1()) && oApp.database && oApp.database->isOpen())
        return *oApp.database;
    return Database::open(database, OpenMode::ReadOnly);
}

/// A file that cannot be read because it is not there: a link names its original too.
std::optional<QString> goneFile(const ZipSource& source)
{
    if (source.entry.endsWith(u'/') || source.bytes)
        return std::nullopt;
    const QFileInfo file(source.path);
    if (file.exists())
        return std::nullopt;
    if (file.isSymLink())
        return source.path + " (odkaz na " + file.symLinkTarget() + ')';
    return source.path;
}

} // namespace

QString missingFilesText(const QStringList& missing)
{
    if (missing.isEmpty())
        return {};
    return "Tyto soubory nebyly nalezeny, archív je neobsahuje:\r" + missing.join("\r");
}

ZipSelection practiceFiles(bool withAttachments)
{
    ZipSelection selection{.except = {"zalohy\\*.*"}};
    if (!withAttachments)
        selection.except << "media\\*.*";
    return selection;
}

Status packFolder(const QString& folder, const QString& archive, const ZipSelection& selection,
                  const ZipOptions& options, QStringList* missing)
{
    return attempt([&]() -> Status {
        std::vector<ZipSource> sources = zipSourcesOf(folder, selection);
        std::erase_if(sources, [&](const ZipSource& source) {
            return (liesInRoot(source) && isDatabaseCompanion(source.entry)) || samePath(source.path, archive) ||
                   isSecretKey(source);
        });
        // What the listing passes over is named, so that nobody takes the archive for the whole folder.
        if (missing) {
            for (const UnlistedEntry& entry : unlistedEntries(folder)) {
                // The exceptions are whole subfolders ("zalohy\\*.*").
                const bool excluded = std::ranges::any_of(selection.except, [&](const QString& mask) {
                    return entry.path.section('/', 0, 0).compare(QString(mask).replace('\\', '/').section('/', 0, 0),
                                                                 Qt::CaseInsensitive) == 0;
                });
                if (!excluded && !entry.path.startsWith(u'.'))
                    *missing << joinPath(folder, entry.path) + (entry.why == UnlistedEntry::Why::FolderLink
                                                                    ? " (odkaz na složku)"
                                                                    : " (název souboru nelze přečíst)");
            }
        }
        // One attachment whose original went must not cost the practice its whole backup.
        std::erase_if(sources, [&](const ZipSource& source) {
            const std::optional<QString> gone = goneFile(source);
            if (gone && missing)
                *missing << *gone;
            return gone.has_value();
        });
        // Read as they lie, under read transactions that keep writers out until the archive is whole.
        std::vector<Database::FrozenBytes> frozen;
        frozen.reserve(sources.size());
        for (ZipSource& source : sources) {
            if (!liesInRoot(source) || !isDatabaseFile(source.path))
                continue;
            const auto database = openingOf(source.path);
            // A database too damaged to be opened goes in as it is: support may still read it.
            if (!database && database.error().number == TableError::kDamaged)
                continue;
            ZEPIR_TRY(database);
            const Database::FrozenBytes& bytes = frozen.emplace_back(database->frozenBytes());
            source.bytes = [&bytes](char* data, qint64 size, qint64 offset) { return bytes.read(data, size, offset); };
            source.size = bytes.size();
        }
        // Another station may delete an attachment while the archive is written, which must not cost the day's
        // backup either.
        ZipOptions named = options;
        named.vanished = missing;
        return writeZip(archive, sources, named);
    });
}

} // namespace zepir
