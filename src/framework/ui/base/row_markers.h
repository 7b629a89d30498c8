#pragma once

#include "platform/core/error.h"

#include <QIcon>
#include <QString>

namespace zepir {

/// Where the attachments' files lie: the practice's `cZibMMdir`, or else MEDIA in its folder.
QString attachmentFolder();

/// The picture in a list's row: `ukolmedia`, `ukol`, `sponka`, or none.
QIcon rowMarker(bool hasTask, bool hasAttachment);

/// A press on the paper clip: opens the first attachment of the record with its own program; a task link opens nothing.
void openFirstAttachment(const QString& table, int id);

/// A press on the task mark, with or without an attachment: opens the task list on the user's tasks of the record.
void openTaskOfRow(const QString& table, int id);

/// Opens an attachment's file with its own program; an internet shortcut opens its address in the browser, and only
/// an http or https one.
Status openAttachmentFile(const QString& file);

} // namespace zepir
