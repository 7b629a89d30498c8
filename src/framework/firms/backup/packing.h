#pragma once

#include "platform/zip/zip_writer.h"

namespace zepir {

/// A whole practice but for its earlier backups.
ZipSelection practiceFiles(bool withAttachments = true);

/// Packs a folder of the data source, showing nothing. The databases that lie directly in it go in as of one moment,
/// so they may be in use, and without their lock files and journals. An older archive is replaced only by a whole one.
/// A file that is gone, such as a link whose original was moved, is left out and named in `missing`.
Status packFolder(const QString& folder, const QString& archive, const ZipSelection& selection,
                  const ZipOptions& options = {}, QStringList* missing = nullptr);

/// The sentence that names the files left out of an archive, empty when none was.
QString missingFilesText(const QStringList& missing);

} // namespace zepir
