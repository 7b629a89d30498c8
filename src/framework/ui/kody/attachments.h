#pragma once

#include "platform/core/error.h"
#include "platform/table/definition.h"
#include "platform/table/record.h"

#include <QString>
#include <QStringList>

#include <functional>

// Attachments are rows of the practice's table MEDIA, tied to a record by its table's name and its id; their files lie
// in the attachments folder (`attachmentFolder()`), where they are always sought by the file name alone, so that a
// practice that has moved keeps them.

namespace zepir {

/// Values of `MEDIA.addr_typ`.
enum class AttachmentKind { File = 1, Internet = 2, Scan = 3, Clipboard = 4, Task = 5 };

/// The widest `MEDIA.address`.
inline constexpr int kAddressWidth = 80;

/// The file of an attachment in today's attachments folder: the folder part of the stored address is ignored.
QString attachmentFile(const QString& address);
/// What a row stores of a file in the attachments folder: the name alone while that folder is the practice's own, so
/// that a restored or copied practice names its own files; the full name in a folder of the practice's choice.
QString storedAttachmentAddress(const QString& file);

/// Copies a file into a folder under its own name, or under the first "stem(n).ext" that no file bears, and never
/// over another file, even one that another station has just made. The stem is shortened so that the whole path fits
/// `width` characters, keeping the number and the extension. A link is copied as its file's bytes, but for a shortcut
/// (".lnk"); what is no plain file is refused. The copy and its name are synced before it returns. Returns its path.
Result<QString> copyIntoFolder(const QString& source, const QString& folder, int width = kAddressWidth);

/// The number picture with which the keys of the tag write a record's id: "########" or "##########".
QString dej_strmasku_id(const TableDef& table, const QString& tag);

/// What `media_add` files.
struct MediaFiling {
    int id = 0; ///< of the record
    QString form;
    QString table;
    int addrTyp = 1;
    int driveTyp = 0;
    QString description;
    QString file; ///< the full name of the file to file
    /// The record's earlier attachments of the same form, table, kinds and description go, with their files.
    bool replace = false;
};

/// Moves a document into the attachments folder and adds its MEDIA row. A file that lies there already stays where
/// it is; another is copied under a free name, and only once the row is stored is the original erased. A failure
/// changes nothing and says why.
Status media_add(const MediaFiling& filing);

/// What the clean-up did.
struct MediaCleanup {
    int rows = 0;  ///< removed
    int files = 0; ///< sent to the trash
};

/// Removes the attachments whose record no longer exists. A file goes to the trash only when no attachment that stays
/// names it; web addresses and tasks have no file. Rows of a table that the practice does not have are left alone.
Result<MediaCleanup> removeOrphanedAttachments(const std::function<void(int)>& progress = {});

/// The same with its progress in per cent and "Hotovo!" at the end.
void mm_genocida();

} // namespace zepir

namespace zepir {

/// What an agenda hands the attachments dialog "dlg_medi" of one record.
struct AttachmentsRequest {
    QString form;
    QString table;
    int id = 0;
    QString description; ///< proposed for new attachments
    int npravo = 99;
    QString document; ///< accepted and not used
    QString caption;  ///< accepted and not used
};

/// How an attachment of a record of `table` is described at first, from the record's key field; `header` is the
/// record of the lines' header, when the table is a lines table and the header is open.
struct AttachmentLabel {
    QString description;
    QString document; ///< the key field's value, when the table has it
};
AttachmentLabel attachmentLabel(const QString& table, const Record& record, const Record* header);

} // namespace zepir

namespace zepir {

/// What a sender of one record asks of the dialog "dlg_med1": the record and its lines ("UCTYVYK.hciv=hciv"), and
/// where the chosen files go, each a full path.
struct MailAttachmentsRequest {
    QString table;
    int id = 0;
    QStringList details;
    QStringList* chosen = nullptr;
};

} // namespace zepir
