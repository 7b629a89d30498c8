#pragma once

#include "platform/core/error.h"
#include "platform/zip/zip_progress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zepir {

/// Reads `size` bytes at `offset` into `data`; false when it cannot.
using ByteReader = std::function<bool(char* data, qint64 size, qint64 offset)>;

struct ZipSource {
    QString path;  ///< the file on disk
    QString entry; ///< its name in the archive; one that ends in "/" is a folder
    /// Instead of reading the file: its bytes as the caller holds them steady until the archive is written.
    ByteReader bytes = {};
    qint64 size = 0; ///< of those bytes
};

/// Masks are matched against the path relative to the folder: "zalohy\\*.*", "*.dbf".
struct ZipSelection {
    bool subfolders = true;
    QStringList only = {}; ///< files; empty takes all
    QStringList except = {};
};

/// What a folder holds, with relative entry names. Empty subfolders are kept unless `only` is given. Hidden
/// entries directly in the folder are work in progress and are left out. A caller that packs an open database replaces
/// that source's `path` by a backup of it.
std::vector<ZipSource> zipSourcesOf(const QString& folder, const ZipSelection& selection = {});

struct ZipOptions {
    QString password = {}; ///< AES-256 when not empty
    QString comment = {};
    ZipProgress progress = {};
    /// When set, a file that goes while it waits to be read (another station deletes it) is left out and named here,
    /// and the archive is written without it; otherwise it fails the archive.
    QStringList* vanished = nullptr;
};

/// Writes a new archive aside and renames it into place, so that a failure leaves an older one whole. Files are
/// deflated on all cores.
Status writeZip(const QString& archive, const std::vector<ZipSource>& sources, const ZipOptions& options = {});

} // namespace zepir
