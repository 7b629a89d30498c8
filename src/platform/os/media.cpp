#include "platform/os/media.h"

#include "platform/os/paths.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

namespace zepir {
namespace {

std::optional<std::vector<MediaStandIns::Medium>>& standIns()
{
    static std::optional<std::vector<MediaStandIns::Medium>> media;
    return media;
}

qint64 bytesUnder(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += files.nextFileInfo().size();
    return bytes;
}

QString withSlashAtEnd(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

std::optional<RemovableMedium> removableMediumOf(const QString& path)
{
    if (!isAbsolutePath(path))
        return std::nullopt;
    QFileInfo nearest(QDir::cleanPath(resolvePath(path)));
    while (!nearest.exists())
        nearest.setFile(nearest.path());
    const QString where = withSlashAtEnd(nearest.absoluteFilePath());
    if (const auto& media = standIns()) {
        for (const MediaStandIns::Medium& medium : *media) {
            const QString root = withSlashAtEnd(QDir::cleanPath(medium.folder));
            if (where.startsWith(root))
                return RemovableMedium{root, QFileInfo(QDir::cleanPath(medium.folder)).fileName(),
                                       std::max<qint64>(0, medium.capacity - bytesUnder(root))};
        }
        return std::nullopt;
    }
    const QStorageInfo storage(nearest.absoluteFilePath());
    const QString root = withSlashAtEnd(storage.rootPath());
    if (!storage.isValid() || !(root.startsWith("/media/") || root.startsWith("/run/media/")))
        return std::nullopt;
    const QString name = storage.name().isEmpty() ? QFileInfo(storage.rootPath()).fileName() : storage.name();
    return RemovableMedium{root, name, storage.bytesAvailable()};
}

MediaStandIns::MediaStandIns(std::vector<Medium> media)
{
    standIns() = std::move(media);
}

MediaStandIns::~MediaStandIns()
{
    standIns().reset();
}

} // namespace zepir
