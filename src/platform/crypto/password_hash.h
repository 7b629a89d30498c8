#pragma once

#include <QString>

namespace zepir {

/// A salted Argon2id hash of at most 80 ASCII characters. Each call gives another text, so hashes are never compared.
QString hashPassword(const QString& password);

/// False also for an empty or damaged hash.
bool verifyPassword(const QString& password, const QString& hash);

} // namespace zepir
