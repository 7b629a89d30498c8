#pragma once

#include <QStringList>

namespace zepir {

// A practice's daily backups and journal copies are named by their day: 20260116.ZIP, 20260116.LOG.

/// Where the open practice keeps them: the folder of its settings, or else, after an error if that one is missing, its
/// own ZALOHY.
QString backupFolder();
QString todaysFile(const QString& folder, const QString& extension);
/// The names of those in the folder, oldest first.
QStringList datedFiles(const QString& folder, const QString& extension);
/// Erases all but the set number of the newest ones.
void sys_rotate(const QString& folder, const QString& extension);

/// Makes today's archive "<prefix>_<day>.ZIP" of a folder of the data source unless there is one, and rotates the
/// archives of that prefix. False after a warning.
bool backup_folder(const QString& folder, const QString& caption, const QString& prefix, bool recursive,
                   const QString& masks);
/// Does that for the data source's own tables, its certificates and its common folder.
void sys_bk_system();
/// Gives the password of the security copies to those archives of the data source that were written without it.
void encipherSystemBackups();

} // namespace zepir
