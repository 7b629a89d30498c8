#pragma once

#include "platform/core/error.h"
#include "platform/zip/zip_progress.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zepir {

struct ZipSource {
    QString path;  ///< the file on disk
    QString entry; ///< its name in the archive; one that ends in "/" is a folder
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
};

/// Writes a new archive aside and renames it into place, so that a failure leaves an older one whole.
Status writeZip(const QString& archive, const std::vector<ZipSource>& sources, const ZipOptions& options = {});

} // namespace zepir
