#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zepir {

/// A disk that the user plugs in and takes out again: a stick, a card, an external disk.
struct RemovableMedium {
    QString root; ///< where it is mounted, ending in "/"
    QString name; ///< its label, else the last part of its root
    qint64 freeBytes = 0;
};

/// The removable medium under an absolute path, judged by its nearest existing folder; nothing on any other disk. The
/// system mounts such media under /media and /run/media.
std::optional<RemovableMedium> removableMediumOf(const QString& path);

/// While it lives, each of its folders counts as a removable medium of the given capacity, and no disk of the system
/// does; so that what is done to media can be tried on folders.
class MediaStandIns {
public:
    struct Medium {
        QString folder;
        qint64 capacity;
    };

    explicit MediaStandIns(std::vector<Medium> media);
    ~MediaStandIns();
    MediaStandIns(const MediaStandIns&) = delete;
    MediaStandIns& operator=(const MediaStandIns&) = delete;
};

} // namespace zepir
