#include "platform/crypto/x509_certificate.h"
#include "support/base/testing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace zepir {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Owned = std::unique_ptr<X509, decltype(&X509_free)>;

void addName(X509_NAME* name, const char* attribute, const char* value)
{
    X509_NAME_add_entry_by_txt(name, attribute, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value), -1, -1,
                               0);
}

/// A certificate of the subject, signed by the issuer's key, or by its own where there is no issuer.
Owned makeCertificate(EVP_PKEY* key, const std::vector<std::pair<const char*, const char*>>& subject, long serial,
                      X509* issuer, EVP_PKEY* issuerKey)
{
    Owned certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    BIGNUM* number = BN_new();
    BN_set_word(number, serial);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    ASN1_TIME_set_string(X509_getm_notBefore(certificate.get()), "20250102030405Z");
    ASN1_TIME_set_string(X509_getm_notAfter(certificate.get()), "20351231235959Z");
    X509_set_pubkey(certificate.get(), key);
    for (const auto& [attribute, value] : subject)
        addName(X509_get_subject_name(certificate.get()), attribute, value);
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer ? issuer : certificate.get()));
    X509_sign(certificate.get(), issuerKey ? issuerKey : key, EVP_sha256());
    return certificate;
}

QByteArray derOf(X509* certificate)
{
    unsigned char* bytes = nullptr;
    const int length = i2d_X509(certificate, &bytes);
    QByteArray der(reinterpret_cast<const char*>(bytes), length);
    OPENSSL_free(bytes);
    return der;
}

template <class Write>
QByteArray pemOf(Write write)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    write(out.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(out.get(), &text);
    return QByteArray(text, int(length));
}

class X509Files : public ::testing::Test {
protected:
    Key authorityKey{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Key ownKey{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned authority = makeCertificate(authorityKey.get(), {{"CN", "Testovací autorita"}, {"O", "Kvalifikace a.s."}}, 7,
                                      nullptr, nullptr);
    Owned own = makeCertificate(ownKey.get(),
                                {{"C", "CZ"},
                                 {"O", "Ordinace, s.r.o."},
                                 {"OU", "Ambulance"},
                                 {"OU", "Laboratoř"},
                                 {"CN", "MUDr. Jana Nováková"}},
                                0x01a2ff, authority.get(), authorityKey.get());

    void expectOwn(const X509Certificate& certificate)
    {
        EXPECT_EQ(certificate.subjectInfo("CN"), QStringList{"MUDr. Jana Nováková"});
        EXPECT_EQ(certificate.subjectInfo("OU"), (QStringList{"Ambulance", "Laboratoř"}));
        EXPECT_EQ(certificate.subjectInfo("O"), QStringList{"Ordinace, s.r.o."});
        EXPECT_EQ(certificate.subjectInfo("C"), QStringList{"CZ"});
        EXPECT_EQ(certificate.issuerInfo("CN"), QStringList{"Testovací autorita"});
        EXPECT_TRUE(certificate.issuerInfo("OU").isEmpty());
        EXPECT_EQ(certificate.serialNumber(), "01:a2:ff");
        EXPECT_EQ(certificate.effectiveDate(), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC));
        EXPECT_EQ(certificate.expiryDate(), QDateTime(QDate(2035, 12, 31), QTime(23, 59, 59), Qt::UTC));
        EXPECT_EQ(certificate.toDer(), derOf(own.get()));
    }
};

TEST_F(X509Files, PemAndDerGiveTheirCertificatesInOrderAndPassOverKeys)
{
    const QByteArray key =
        pemOf([&](BIO* out) { PEM_write_bio_PrivateKey(out, ownKey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    const QByteArray pem = key + pemOf([&](BIO* out) { PEM_write_bio_X509(out, own.get()); }) +
                           pemOf([&](BIO* out) { PEM_write_bio_X509(out, authority.get()); });
    const QList<X509Certificate> fromPem = X509Certificate::fromPem(pem);
    ASSERT_EQ(fromPem.size(), 2);
    expectOwn(fromPem[0]);
    EXPECT_EQ(fromPem[1].subjectInfo("O"), QStringList{"Kvalifikace a.s."});

    const QList<X509Certificate> fromDer = X509Certificate::fromDer(derOf(own.get()) + derOf(authority.get()));
    ASSERT_EQ(fromDer.size(), 2);
    expectOwn(fromDer[0]);
    EXPECT_EQ(fromDer[1].serialNumber(), "07");

    // Each reading finds nothing in the other's form, in a key alone or in damaged bytes.
    EXPECT_TRUE(X509Certificate::fromPem(derOf(own.get())).isEmpty());
    EXPECT_TRUE(X509Certificate::fromDer(pem).isEmpty());
    EXPECT_TRUE(X509Certificate::fromPem(key).isEmpty());
    EXPECT_TRUE(X509Certificate::fromDer(derOf(own.get()).left(100)).isEmpty());
}

TEST_F(X509Files, Pkcs12GivesItsCertificateAndChainOnlyUnderItsPassword)
{
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> chain(
        sk_X509_new_null(), [](STACK_OF(X509) * stack) { sk_X509_free(stack); });
    sk_X509_push(chain.get(), authority.get());
    PKCS12* bundle = PKCS12_create("Heslo ž", "lékař", ownKey.get(), own.get(), chain.get(), 0, 0, 0, 0, 0);
    ASSERT_NE(bundle, nullptr);
    unsigned char* bytes = nullptr;
    const int length = i2d_PKCS12(bundle, &bytes);
    const QByteArray file(reinterpret_cast<const char*>(bytes), length);
    OPENSSL_free(bytes);
    PKCS12_free(bundle);

    const QList<X509Certificate> found = X509Certificate::fromPkcs12(file, "Heslo ž");
    ASSERT_EQ(found.size(), 2);
    expectOwn(found[0]);
    EXPECT_EQ(found[1].subjectInfo("CN"), QStringList{"Testovací autorita"});
    EXPECT_TRUE(X509Certificate::fromPkcs12(file, "heslo ž").isEmpty());
    EXPECT_TRUE(X509Certificate::fromPkcs12(derOf(own.get()), "").isEmpty());
}

} // namespace
} // namespace zepir
