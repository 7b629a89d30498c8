#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zepir {

/// A new random key as 64 hexadecimal digits.
QString newSecretKey();

/// Enciphers a short secret that the program must be able to read again. The result is hexadecimal: 16 digits of check
/// and 16 for every started 8 bytes, so 32 bytes fill a column of 80. The same secret and key give the same text; the
/// empty secret gives the empty text.
QString encipherSecret(const QByteArray& secret, const QString& key);

/// The secret without trailing blanks; nothing when the text is damaged or was made with another key.
std::optional<QByteArray> decipherSecret(const QString& stored, const QString& key);

} // namespace zepir
