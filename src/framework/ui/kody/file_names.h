#pragma once

#include <QString>

namespace zepir {

/// A name in the private temporary folder that no file has yet; the file is not made. The extension, with or without
/// its dot, is cut to three characters.
QString dejpom(const QString& extension = {});
/// The same with ".TMP" as the default.
QString dejtemp(const QString& extension = {});

/// Puts "-" for each character that a file name cannot hold. The folder, which ends at the last "\", stays.
QString dej_correct_filename(const QString& path);

/// Fills in %A (the agenda's prefix), %I (the document's id), %D (today) and %T (the time).
QString expand_file_name(const QString& pattern, const QString& agenda, const QString& id);

} // namespace zepir
