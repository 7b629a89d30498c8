#pragma once

#include "framework/ui/kody/attachments.h"
#include "platform/table/cursor.h"

#include <QStringList>

// The rules of the attachments dialog, apart from its window.

namespace zepir {

/// The record whose attachments are shown.
struct AttachmentOwner {
    QString form;
    QString table;
    int id = 0;
};

/// "Přílohy ke kartě pacienta", "Přílohy k dennímu záznamu" or "Přílohy k záznamu".
QString attachmentsCaption(const QString& table);

/// The icon code of a row's picture: kind 2 and the stored upper-case extensions have their own.
QString attachmentIcon(int kind, const QString& address);

/// The face of the status column.
enum class AttachmentState { Present, Elsewhere, Missing };
AttachmentState attachmentState(const QString& address, const QString& computer);

/// The record's rows, in the order in which they were recorded; the table's name is compared whole.
Rows attachmentsOf(const Cursor& media, const AttachmentOwner& owner);

/// Copies each prepared file into the attachments folder and adds its row through `media`, storing each at once. A
/// file that could not be attached is named in the result; a copy whose row was not stored is erased.
QStringList fileAttachments(Cursor& media, const AttachmentOwner& owner, const QString& prepared,
                            const QString& description, int kind);

} // namespace zepir
