#pragma once

#include "platform/core/error.h"
#include "platform/net/connection.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;

// The sources of a new attachment, turned into files that the attachments dialog then files.

namespace zepir {

/// An address as it is left: "http://" goes in front of one without a scheme.
QString completedAddress(const QString& address);

/// The text of an internet shortcut to the address as it was entered.
QByteArray internetShortcut(const QString& address);

/// A shortcut: a symbolic link at `link` to `target`, which need not exist.
Status makeShortcut(const QString& link, const QString& target);

/// The page at the address with its pictures, style sheets and scripts, as one MIME "multipart/related" text. A
/// resource that cannot be fetched is left out; the page itself must come.
Result<QByteArray> webArchive(const QString& address, const NetConnection& connection);

/// What the clipboard held, written beside `base` as the first usable format decides: the listed files (their
/// paths, last first, each ended by CR LF, and nothing written), "base.RTF", "base.TXT" or "base.JPG". An empty
/// result with a warning when nothing was usable; an empty result and no warning when a picture could not be written.
struct ClipboardResult {
    QString location;
    QString warning;
};
ClipboardResult save_clipboard(const QMimeData* data, const QString& base);

} // namespace zepir
