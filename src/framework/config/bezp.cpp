#include "framework/config/bezp.h"

#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "platform/os/installation.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace zepir::bezp {

QString dej_hash_string(const QString& password)
{
    const QString text = password.trimmed();
    return text.isEmpty() ? QString() : hashPassword(text);
}

bool verify(const QString& typed, const QString& digest, bool caseSensitive)
{
    // A digest emptied by hand is as malformed as a damaged one: no text, not even an empty one, is its password.
    const QString text = typed.trimmed();
    if (text.isEmpty() || digest.isEmpty())
        return false;
    QStringList forms{text};
    if (!caseSensitive)
        forms << text.toUpper() << text.toLower();
    forms.removeDuplicates();
    return std::ranges::any_of(forms, [&](const QString& form) { return verifyPassword(form, digest); });
}

Result<QString> dej_hash_file(const QString& path)
{
    const auto bytes = readFile(path);
    ZEPIR_TRY(bytes);
    return QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex());
}

QString defaultPassword()
{
    return installation(kInitialPassword).trimmed().toLower();
}

} // namespace zepir::bezp
