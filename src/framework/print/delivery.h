#pragma once

#include <QString>

namespace zepir {

struct Destination {
    enum class Kind { None, File, Program, Mail };

    Kind kind = Kind::None;
    QString where; ///< a file or a folder ending in a separator; the recipient
};

/// The folder that "do souboru" proposes, made when it is missing.
QString defaultExportFolder();

/// The name of an exported file, without a folder: the date and time, or with an agenda or a document the practice's
/// own pattern.
QString get_filename(const QString& agenda, const QString& document, const QString& extension);

/// Delivers an exported temporary file, which is the callee's from then on. Every failure has been shown to the user.
/// A mail also takes the files of `attached`.
bool sendto_document(const QString& exported, const Destination& destination, const QString& title,
                     const QStringList& attached = {});

} // namespace zepir
