#include "platform/crypto/secret_cipher.h"

#include "platform/crypto/random.h"
#include "platform/crypto/sodium.h"

// A settings column has no room for a random nonce and a full tag, so this is the SIV construction: a keyed BLAKE2b
// hash of the secret is both its check and the nonce of ChaCha20.

namespace zepir {
namespace {

constexpr int kBlock = 8;
constexpr int kCheckBytes = crypto_stream_chacha20_NONCEBYTES;
constexpr int kKeyBytes = crypto_stream_chacha20_KEYBYTES;

QByteArray keyedHash(const QByteArray& message, const QByteArray& key)
{
    requireSodium();
    QByteArray hash(kKeyBytes, Qt::Uninitialized);
    crypto_generichash(bytesOf(hash), hash.size(), bytesOf(message), message.size(), bytesOf(key), key.size());
    return hash;
}

QByteArray subkey(const QString& key, const QByteArray& purpose)
{
    return keyedHash(purpose, keyedHash(key.toUtf8(), {}));
}

QByteArray checkOf(const QByteArray& padded, const QString& key)
{
    return keyedHash(padded, subkey(key, "check")).left(kCheckBytes);
}

QByteArray withKeyStream(const QByteArray& input, const QByteArray& nonce, const QString& key)
{
    const QByteArray streamKey = subkey(key, "stream");
    QByteArray output(input.size(), Qt::Uninitialized);
    crypto_stream_chacha20_xor(bytesOf(output), bytesOf(input), input.size(), bytesOf(nonce), bytesOf(streamKey));
    return output;
}

} // namespace

QString newSecretKey()
{
    return QString::fromLatin1(randomBytes(kKeyBytes).toHex().toUpper());
}

QString encipherSecret(const QByteArray& secret, const QString& key)
{
    if (secret.isEmpty())
        return {};
    if (key.isEmpty())
        throw Failure(0, "Heslo nelze uložit, protože datový zdroj nemá šifrovací klíč.");
    const QByteArray padded = secret.leftJustified((secret.size() + kBlock - 1) / kBlock * kBlock, ' ');
    const QByteArray check = checkOf(padded, key);
    return QString::fromLatin1(QByteArray(check + withKeyStream(padded, check, key)).toHex().toUpper());
}

std::optional<QByteArray> decipherSecret(const QString& stored, const QString& key)
{
    if (stored.trimmed().isEmpty())
        return QByteArray();
    const QByteArray bytes = QByteArray::fromHex(stored.toLatin1());
    if (bytes.size() <= kCheckBytes)
        return std::nullopt;
    const QByteArray check = bytes.left(kCheckBytes);
    QByteArray secret = withKeyStream(bytes.mid(kCheckBytes), check, key);
    if (!equalInConstantTime(check, checkOf(secret, key)))
        return std::nullopt;
    while (secret.endsWith(' '))
        secret.chop(1);
    return secret;
}

} // namespace zepir
