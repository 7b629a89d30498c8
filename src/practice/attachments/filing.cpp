#include "practice/attachments/filing.h"

#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "framework/ui/base/row_markers.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/workstation.h"
#include "platform/table/database.h"

#include <QFile>
#include <QRegularExpression>

namespace zepir {

QString attachmentsCaption(const QString& table)
{
    const QString name = table.trimmed().toUpper();
    if (name == "KARTA")
        return "Přílohy ke kartě pacienta";
    if (name == "CHOROB")
        return "Přílohy k dennímu záznamu";
    return "Přílohy k záznamu";
}

QString attachmentIcon(int kind, const QString& address)
{
    if (kind == int(AttachmentKind::Internet))
        return "mm_url";
    // As the files were named, so only these spellings count.
    const QString extension = extensionOf(address.trimmed());
    if (extension == "JPG")
        return "mm_jpg";
    if (extension == "PDF")
        return "mm_pdf";
    if (extension == "DOC" || extension == "RTF" || extension == "ODT")
        return "mm_doc";
    if (extension == "XLS" || extension == "CSV" || extension == "ODS")
        return "mm_xls";
    return "mm_def";
}

AttachmentState attachmentState(const QString& address, const QString& computer)
{
    if (!address.trimmed().isEmpty() && fileExists(attachmentFile(address)))
        return AttachmentState::Present;
    return computer.trimmed().compare(computerName(), Qt::CaseInsensitive) == 0 ? AttachmentState::Missing
                                                                                : AttachmentState::Elsewhere;
}

Rows attachmentsOf(const Cursor& media, const AttachmentOwner& owner)
{
    const QString table = owner.table.trimmed();
    return media.rows()
        .matching("id_table", owner.id)
        .where([table](const Record& row) { return row.get<QString>("table").trimmed() == table; })
        .inStoredOrder();
}

QStringList fileAttachments(Cursor& media, const AttachmentOwner& owner, const QString& prepared,
                            const QString& description, int kind)
{
    QStringList failed;
    const QString folder = attachmentFolder();
    for (const QString& line : prepared.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts)) {
        const QString source = line.trimmed();
        if (source.isEmpty())
            continue;
        const Result<QString> copied = copyIntoFolder(source, folder);
        if (!copied) {
            failed << source + ": " + copied.error().text;
            continue;
        }
        const int id = nove_id("media");
        const Status stored = media.database().transact([&] {
            media.append(media.blank()
                             .set("id", id)
                             .set("computer", computerName())
                             .set("user", oApp.cUzivatel)
                             .set("form", owner.form)
                             .set("table", owner.table)
                             .set("id_table", owner.id)
                             .set("address", storedAttachmentAddress(*copied))
                             .set("descript", description)
                             .set("addr_typ", kind));
            media.save().orThrow();
        });
        if (!stored) {
            media.revert();
            QFile::remove(*copied);
            failed << source + ": " + stored.error().text;
        }
    }
    return failed;
}

} // namespace zepir
