#pragma once

#include "platform/table/cursor.h"

namespace zepir {

/// Adds a row to the open practice's change log SYS_ZUR, if `lZibDokladLogging` is on. Without a user it names the one
/// logged in. Operations: 1 changed, 2 deleted, 3 added, 4 added and deleted. A log that cannot be written is skipped.
void sys_doklad_logger(const QString& user = {}, const QString& table = {}, int id = 0, int operation = 0);

/// The type of a tag's key; nothing when the table has no such tag.
std::optional<FieldType> sys_dej_tagtype(const QString& tag, const TableDef& table);

/// Where a cursor stands.
struct RecordPointer {
    RecNo recno = 0;
    bool bof = false;
};

RecordPointer sys_save_recno(const Cursor& cursor);
/// A row that is gone gives the last one.
void sys_restore_recno(Cursor& cursor, const RecordPointer& pointer);

} // namespace zepir
