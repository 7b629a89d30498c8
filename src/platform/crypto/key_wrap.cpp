#include "platform/crypto/key_wrap.h"

#include "platform/crypto/random.h"
#include "platform/crypto/sodium.h"

// Argon2id turns the password and a fresh salt into a pad for the key and a key for its check. A pad that no other
// wrapping shares may be used as a one-time pad, which keeps the text short: salt, wrapped key and check in Base64.

namespace zepir {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kCheckBytes = 8;
constexpr int kSaltBytes = crypto_pwhash_SALTBYTES;
// As for the login's own hash: the wrapping costs the login as much again.
constexpr int kPasses = 2;
constexpr size_t kMemory = size_t(19) << 20;

struct Pad {
    QByteArray pad;
    QByteArray checkKey;
};

Pad padOf(const QString& password, const QByteArray& salt)
{
    requireSodium();
    const QByteArray text = password.normalized(QString::NormalizationForm_C).toUtf8();
    QByteArray derived(2 * kKeyBytes, Qt::Uninitialized);
    if (crypto_pwhash(bytesOf(derived), derived.size(), text.constData(), text.size(), bytesOf(salt), kPasses, kMemory,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Failure(0, "Pro ověření hesla není dostatek paměti.");
    return {derived.left(kKeyBytes), derived.mid(kKeyBytes)};
}

QByteArray checkOf(const QByteArray& key, const QByteArray& checkKey)
{
    QByteArray check(kCheckBytes, Qt::Uninitialized);
    crypto_generichash(bytesOf(check), check.size(), bytesOf(key), key.size(), bytesOf(checkKey), checkKey.size());
    return check;
}

QByteArray xored(QByteArray bytes, const QByteArray& pad)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ pad[i]);
    return bytes;
}

} // namespace

QString wrapKey(const QString& key, const QString& password)
{
    const QByteArray raw = QByteArray::fromHex(key.toLatin1());
    if (raw.size() != kKeyBytes)
        throw Failure(0, "Klíč uživatele nelze uložit: není to klíč.");
    const QByteArray salt = randomBytes(kSaltBytes);
    const Pad pad = padOf(password, salt);
    return QString::fromLatin1((salt + xored(raw, pad.pad) + checkOf(raw, pad.checkKey)).toBase64());
}

std::optional<QString> unwrapKey(const QString& wrapped, const QString& password)
{
    const QByteArray bytes = QByteArray::fromBase64(wrapped.trimmed().toLatin1());
    if (bytes.size() != kSaltBytes + kKeyBytes + kCheckBytes)
        return std::nullopt;
    const Pad pad = padOf(password, bytes.left(kSaltBytes));
    const QByteArray raw = xored(bytes.mid(kSaltBytes, kKeyBytes), pad.pad);
    if (!equalInConstantTime(checkOf(raw, pad.checkKey), bytes.right(kCheckBytes)))
        return std::nullopt;
    return QString::fromLatin1(raw.toHex().toUpper());
}

} // namespace zepir
