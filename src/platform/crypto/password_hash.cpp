#include "platform/crypto/password_hash.h"

#include "platform/crypto/random.h"
#include "platform/crypto/sodium.h"

#include <QStringList>

// The usual "$argon2id$…" text is too long for the settings column, so the same facts are written shorter:
// "a2id$<passes>$<MiB>$<salt>$<digest>". The costs travel with each hash and can be raised later.

namespace zepir {
namespace {

constexpr int kPasses = 2;
constexpr int kMebibytes = 19;
constexpr int kDigestBytes = 32;
// A damaged hash must not make the login take all memory or hours.
constexpr int kMaxPasses = 16;
constexpr int kMaxMebibytes = 512;

QByteArray digestOf(const QString& password, const QByteArray& salt, int passes, int mebibytes)
{
    requireSodium();
    const QByteArray text = password.normalized(QString::NormalizationForm_C).toUtf8();
    QByteArray digest(kDigestBytes, Qt::Uninitialized);
    if (crypto_pwhash(bytesOf(digest), digest.size(), text.constData(), text.size(), bytesOf(salt), passes,
                      size_t(mebibytes) << 20, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Failure(0, "Pro ověření hesla není dostatek paměti.");
    return digest;
}

QString encoded(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals));
}

} // namespace

QString hashPassword(const QString& password)
{
    const QByteArray salt = randomBytes(crypto_pwhash_SALTBYTES);
    const QByteArray digest = digestOf(password, salt, kPasses, kMebibytes);
    return QString("a2id$%1$%2$%3$%4").arg(kPasses).arg(kMebibytes).arg(encoded(salt), encoded(digest));
}

bool verifyPassword(const QString& password, const QString& hash)
{
    const QStringList parts = hash.trimmed().split('$');
    if (parts.size() != 5 || parts[0] != "a2id")
        return false;
    const int passes = parts[1].toInt();
    const int mebibytes = parts[2].toInt();
    const QByteArray salt = QByteArray::fromBase64(parts[3].toLatin1());
    if (passes < 1 || passes > kMaxPasses || mebibytes < 1 || mebibytes > kMaxMebibytes ||
        salt.size() != crypto_pwhash_SALTBYTES)
        return false;
    return equalInConstantTime(digestOf(password, salt, passes, mebibytes),
                               QByteArray::fromBase64(parts[4].toLatin1()));
}

} // namespace zepir
