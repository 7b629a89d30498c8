#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "practice/core/certificates.h"
#include "support/surgery/surgery.h"
#include "tables/zib_cert.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zepir {
namespace {

/// A self-signed certificate of that name in a PKCS#12 file under the password.
QString makeCertificate(const QString& folder, const QString& name, const QByteArray& password)
{
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 60L * 60 * 24 * 365);
    X509_set_pubkey(certificate, key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    const QByteArray common = name.toUtf8();
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(common.data()), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, subject);
    X509_sign(certificate, key, EVP_sha256());
    PKCS12* bundle = PKCS12_create(password.constData(), "cert", key, certificate, nullptr, 0, 0, 0, 0, 0);
    unsigned char* bytes = nullptr;
    const int length = i2d_PKCS12(bundle, &bytes);
    const QString path = QDir(folder).filePath("lekar.p12");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes), length);
    OPENSSL_free(bytes);
    PKCS12_free(bundle);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return path;
}

using Certificates = Surgery;

TEST_F(Certificates, AreCheckedAgainstTheirPasswordAndKeptEnciphered)
{
    const QString file = makeCertificate(station.dataSource(), "MUDr. Jan Lékař", "tajne-heslo");
    EXPECT_EQ(addCertificate(file, "spatne", "MUDr. Lékař", "USR", "SUKL").error().text,
              "Heslo certifikátu není správné.");
    EXPECT_EQ(addCertificate(QDir(station.dataSource()).filePath("nic.p12"), "x", "MUDr. Lékař", "USR", "SUKL")
                  .error()
                  .text.left(6),
              "Soubor");

    const Certificate added = addCertificate(file, "tajne-heslo", "MUDr. Lékař", "USR", "SUKL").orThrow();
    EXPECT_EQ(added.name, "MUDr. Jan Lékař");
    EXPECT_TRUE(QFileInfo(added.file).absolutePath().endsWith("/CERT"));
    EXPECT_TRUE(QFileInfo::exists(added.file));
    EXPECT_EQ(certificatePassword(added.id), "tajne-heslo");
    QFile store(QFileInfo(added.file).absoluteDir().filePath("zib_cert.dbf"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_FALSE(store.readAll().contains("tajne-heslo"));

    EXPECT_EQ(listCertificates("MUDr. Lékař", "USR", "SUKL").orThrow().size(), 1);
    EXPECT_TRUE(listCertificates("MUDr. Jiná", "USR", "SUKL").orThrow().empty());
    EXPECT_TRUE(listCertificates("MUDr. Lékař", "USR", "HPN").orThrow().empty());

    ASSERT_TRUE(removeCertificate(added.id).ok());
    EXPECT_FALSE(QFileInfo::exists(added.file));
    EXPECT_TRUE(listCertificates("MUDr. Lékař", "USR", "SUKL").orThrow().empty());
}

} // namespace
} // namespace zepir
