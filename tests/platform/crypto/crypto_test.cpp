#include "platform/crypto/digest.h"
#include "platform/crypto/key_wrap.h"
#include "platform/crypto/password_hash.h"
#include "platform/crypto/secret_cipher.h"
#include "support/base/testing.h"

#include <QCryptographicHash>

namespace zepir {
namespace {

TEST(PasswordHash, IsSaltedFitsItsColumnAndVerifies)
{
    const QString hash = hashPassword("Žluťoučký");
    EXPECT_LE(hash.size(), 80);
    EXPECT_NE(hash, hashPassword("Žluťoučký"));
    EXPECT_TRUE(verifyPassword("Žluťoučký", hash));
    EXPECT_FALSE(verifyPassword("žluťoučký", hash));
    for (const QString& damaged : {QString(), hash.chopped(3), QString(hash).replace("$19$", "$999999$")})
        EXPECT_FALSE(verifyPassword("Žluťoučký", damaged)) << damaged;
}

TEST(SecretCipher, OnlyTheSameKeyAndTheWholeTextGiveTheSecretBack)
{
    const QString key = newSecretKey();
    const QByteArray secret(32, 's');
    const QString stored = encipherSecret(secret, key);
    EXPECT_EQ(stored.size(), 80);
    EXPECT_EQ(decipherSecret(stored, key), secret);
    EXPECT_EQ(decipherSecret(encipherSecret(" a  ", key), key), QByteArray(" a"));
    EXPECT_EQ(decipherSecret(encipherSecret("", key), key), QByteArray());

    EXPECT_EQ(decipherSecret(stored, newSecretKey()), std::nullopt);
    EXPECT_EQ(decipherSecret(stored.chopped(16), key), std::nullopt);
    EXPECT_EQ(decipherSecret("heslo", key), std::nullopt);
    EXPECT_THROW(encipherSecret(secret, ""), Failure);
}

TEST(KeyWrap, OnlyThePasswordOpensTheKeyAndEachWrappingDiffers)
{
    const QString key = newSecretKey();
    const QString wrapped = wrapKey(key, "Žluťoučký");
    EXPECT_LE(wrapped.size(), 80);
    EXPECT_NE(wrapped, wrapKey(key, "Žluťoučký"));
    EXPECT_EQ(unwrapKey(wrapped, "Žluťoučký"), key);
    EXPECT_EQ(unwrapKey(wrapped, "žluťoučký"), std::nullopt);
    QString flipped = wrapped;
    flipped[30] = flipped[30] == u'A' ? u'B' : u'A';
    for (const QString& damaged : {QString(), wrapped.chopped(4), flipped})
        EXPECT_EQ(unwrapKey(damaged, "Žluťoučký"), std::nullopt) << damaged;
    EXPECT_THROW(wrapKey("klic", "Žluťoučký"), Failure);
}

TEST(Digest, IsSha256OfShortAndLongBytes)
{
    EXPECT_EQ(sha256Of("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Of({}).toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QByteArray many(3 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < many.size(); ++i)
        many[i] = char(i * 7 + i / 251);
    EXPECT_EQ(sha256Of(many), QCryptographicHash::hash(many, QCryptographicHash::Sha256));
}

} // namespace
} // namespace zepir
