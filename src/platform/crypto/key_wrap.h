#pragma once

#include <QString>

#include <optional>

namespace zepir {

/// A key of `newSecretKey`'s form, wrapped under a password so that only the password opens it again. Each wrapping has
/// a salt of its own, so the same key and password never give the same text; the text fits a settings column.
QString wrapKey(const QString& key, const QString& password);

/// The key; nothing for another password or a damaged text.
std::optional<QString> unwrapKey(const QString& wrapped, const QString& password);

} // namespace zepir
