#include "framework/firms/backup/packing.h"

#include "framework/config/secret_key.h"
#include "framework/context/aplikace.h"
#include "framework/db/dbcontrol.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/table/database.h"
#include "platform/table/database_file.h"
#include "platform/table/errors.h"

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

Status snapshot(const QString& database, const QString& target)
{
    // The open practice may be ours alone, and then it refuses a second opening.
    return samePath(database, cDatabase1()) ? oApp.database->snapshot(target) : copyDatabase(database, target);
}

} // namespace

ZipSelection practiceFiles(bool withAttachments)
{
    ZipSelection selection{.except = {"zalohy\\*.*"}};
    if (!withAttachments)
        selection.except << "media\\*.*";
    return selection;
}

Status packFolder(const QString& folder, const QString& archive, const ZipSelection& selection,
                  const ZipOptions& options)
{
    return attempt([&]() -> Status {
        std::vector<ZipSource> sources = zipSourcesOf(folder, selection);
        std::erase_if(sources, [&](const ZipSource& source) {
            return (liesInRoot(source) && isDatabaseCompanion(source.entry)) || samePath(source.path, archive) ||
                   isSecretKey(source);
        });
        const WorkFolder snapshots;
        for (ZipSource& source : sources) {
            if (!liesInRoot(source) || !isDatabaseFile(source.path))
                continue;
            const QString copy = snapshots.path() + source.entry;
            // A database too damaged to be opened goes in as it is: support may still read it.
            if (const Status taken = snapshot(source.path, copy))
                source.path = copy;
            else if (taken.error().number != TableError::kDamaged)
                return taken;
        }
        return writeZip(archive, sources, options);
    });
}

} // namespace zepir
