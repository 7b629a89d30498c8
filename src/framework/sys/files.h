#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// File operations that tell the user of a failure themselves. The silent ones are in `platform/os`: files, folders,
// temporary names, path parts and the kind of a drive. What only Windows has is not kept: short names
// (`sys_dejkratcestu`), the Windows and system folders, the current folder (`sys_dejdefadir`; nothing here has one),
// file attributes (`sys_getattrib`, `sys_setattrib`; an erase needs none cleared here), universal names of mapped
// drives (`sys_dej_netname`). Nor is `sys_freespace`, which answered "enough" whatever the disk held.

namespace zepir {

bool sys_copyfile(const QString& source, const QString& target);

/// Copies the folder's files, making the target if needed; the first file that fails ends the copy.
bool sys_copyadr(const QString& source, const QString& target);
/// The same with subfolders, which follow the files. A file that fails ends the copy too; after a subfolder that failed
/// the rest is still copied, but the result is false, as the copy is not whole.
bool sys_copyadrr(const QString& source, const QString& target);

/// Removes all that it can, with one message for each entry that stays. True when the folder is gone.
bool sys_deladr(const QString& folder, bool withSubfolders = false);

/// Erases the folder's files last written before the date, and counts them.
int sys_vymaz_stare_soubory(const QString& folder, QDate before);

/// The last change of the one entry that the path or mask names; else the empty date.
QDate sys_getdate(const QString& pathOrMask);

/// The file as Base64; empty when it cannot be read.
QString sys_encode_file(const QString& path);
/// The name of a new temporary file with the decoded bytes; empty on failure.
QString sys_decode_file(const QString& base64);

/// The path of a shipped picture, which lies under `data/bitmapy`. Only the file name of the argument counts.
QString sys_dej_img(const QString& picture);
bool sys_isfileinside(const QString& picture);

/// A copy of a shipped picture in the private temporary folder, for what cannot read it in place; empty on failure.
/// With `rename` its name gets the prefix, or without a prefix is a unique one.
QString sys_extract_file(const QString& picture, bool rename = false, const QString& prefix = {});

/// Gives the open practice's BITMAPY folder those of the shipped pictures that it lacks.
void sys_copyarray(const QStringList& pictures);

} // namespace zepir
