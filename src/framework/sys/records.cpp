#include "framework/sys/records.h"

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"

namespace zepir {

void sys_doklad_logger(const QString& user, const QString& table, int id, int operation)
{
    if (!aplconfig.lZibDokladLogging() || !oApp.database)
        return;
    (void)statusOf([&] {
        Cursor log = oApp.database->cursor("SYS_ZUR");
        log.append(log.blank()
                       .set("dat_cas", Clock::now())
                       .set("uzivatel", user.isEmpty() ? oApp.cUzivatel.trimmed().toUpper() : user)
                       .set("tabulka", table)
                       .set("id_tab", id)
                       .set("operace", operation));
    });
}

std::optional<FieldType> sys_dej_tagtype(const QString& tag, const TableDef& table)
{
    const int index = table.tagIndexOf(tag.trimmed());
    if (index < 0)
        return std::nullopt;
    const QList<KeyPart> parts = table.tags[index].keyParts();
    const KeyPart& first = parts.first();
    if (parts.size() == 1 && (first.kind == KeyPart::Kind::Deleted || first.kind == KeyPart::Kind::NotDeleted))
        return FieldType::Logical;
    if (parts.size() > 1 || first.kind != KeyPart::Kind::Field || table.field(first.field).isText())
        return FieldType::Character;
    const FieldType type = table.field(first.field).type;
    return type == FieldType::Integer ? FieldType::Numeric : type;
}

RecordPointer sys_save_recno(const Cursor& cursor)
{
    return {cursor.recno(), cursor.bof()};
}

void sys_restore_recno(Cursor& cursor, const RecordPointer& pointer)
{
    if (pointer.bof) {
        cursor.first();
        cursor.previous();
    } else if (!cursor.goTo(pointer.recno) && pointer.recno != 0) {
        cursor.last();
    }
}

} // namespace zepir
