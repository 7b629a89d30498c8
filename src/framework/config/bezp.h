#pragma once

#include "platform/core/error.h"

/// Digests of passwords and files. Blanks around a password never count.
namespace zepir::bezp {

/// What is stored for a password; "" for the empty one. Digests are salted, so they are verified, never compared.
QString dej_hash_string(const QString& password);

/// Whether `typed` is the password of `digest`. Unless case counts, it is also tried in capitals and in small letters.
/// An empty digest has no password.
bool verify(const QString& typed, const QString& digest, bool caseSensitive = true);

/// The SHA-256 of a file's content, in hexadecimal.
Result<QString> dej_hash_file(const QString& path);

/// The installation's password for new users, in small letters.
QString defaultPassword();

} // namespace zepir::bezp
