#include "framework/config/dialogs/module.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_key.h"
#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/context/sezeni.h"
#include "framework/sys/passwords.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/database.h"
#include "practice/core/certificates.h"
#include "practice/core/dialogs/module.h"
#include "practice/core/settings.h"
#include "support/driver/driver.h"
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

class Certificates : public Surgery {
protected:
    Certificates()
    {
        registerConfigDialogs();
        registerPracticeSettings();
    }

    /// Logs the user in with his password, which opens his own key; his settings pass their checks.
    void logIn(const QString& login, const QString& password = "Tajne-heslo-1") const
    {
        station.logInAs(login);
        openUserKey(*oApp.oZumpa, login, password);
        fconfig.cZibIcz.save("12345000").orThrow();
        uconfig.cZibIcp.save("12345001").orThrow();
    }

    /// The list that his own settings show him.
    QStringList listed()
    {
        ui.start([] { oApp.oSession->spustform("cfg_osob"); });
        const Cursor& list = zibgrd::of(&ui.widget("lstCerts"))->cursor();
        QStringList names;
        for (const Record& row : list.rows())
            names << row.get<QString>("jmeno").trimmed() + " (" + row.get<QString>("vlastnik").trimmed() + ")";
        return names;
    }

    /// The row as the file keeps it.
    Record storedRow(int id) const
    {
        return Database::open(QDir(station.dataSource()).filePath("CERT/zib_cert.dbf"))
            .orThrow()
            .find(ZIB_CERT::id, id)
            .value();
    }

    Driver ui;
};

TEST_F(Certificates, AreCheckedAgainstTheirPasswordAndKeptUnderTheOwnersKey)
{
    logIn("lekar");
    const QString file = makeCertificate(station.dataSource(), "MUDr. Jan Lékař", "tajne-heslo");
    EXPECT_EQ(addCertificate(file, "spatne", "USR", "SUKL").error().text, "Heslo certifikátu není správné.");
    EXPECT_EQ(addCertificate(QDir(station.dataSource()).filePath("nic.p12"), "x", "USR", "SUKL").error().text.left(6),
              "Soubor");

    const Certificate added = addCertificate(file, "tajne-heslo", "USR", "SUKL").orThrow();
    EXPECT_EQ(added.name, "MUDr. Jan Lékař");
    EXPECT_EQ(added.owner, "lekar");
    EXPECT_TRUE(QFileInfo(added.file).absolutePath().endsWith("/CERT"));
    EXPECT_TRUE(QFileInfo::exists(added.file));
    EXPECT_EQ(certificatePassword(added.id), "tajne-heslo");
    // Not under the data source's key, which every program of the practice holds.
    EXPECT_TRUE(isUnderUserKey(storedRow(added.id)[ZIB_CERT::heslo]));
    QFile store(QFileInfo(added.file).absoluteDir().filePath("zib_cert.dbf"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_FALSE(store.readAll().contains("tajne-heslo"));

    EXPECT_EQ(listCertificates("USR", "SUKL").orThrow().size(), 1);
    EXPECT_TRUE(listCertificates("USR", "HPN").orThrow().empty());
    // Under protection, his login password must be one that guards it.
    EXPECT_TRUE(keepsOwnSecrets(*oApp.oZumpa, "lekar"));
    EXPECT_FALSE(keepsOwnSecrets(*oApp.oZumpa, "sestra"));

    ASSERT_TRUE(removeCertificate(added.id).ok());
    EXPECT_FALSE(QFileInfo::exists(added.file));
    EXPECT_TRUE(listCertificates("USR", "SUKL").orThrow().empty());
    EXPECT_FALSE(keepsOwnSecrets(*oApp.oZumpa, "lekar"));
}

TEST_F(Certificates, BelongToTheLoginNotToTheNameTypedInTheSettings)
{
    logIn("lekar");
    uconfig.cZibLekar.save("MUDr. Jan Lékař").orThrow();
    ui.start([] { oApp.oSession->spustform("cfg_osob"); });
    ui.press("cmdPridat");
    ui.choosePath(makeCertificate(station.dataSource(), "MUDr. Jan Lékař", "tajne-heslo"));
    ui.type("txtHeslo", "tajne-heslo");
    ui.press("OK");
    const Cursor& list = zibgrd::of(&ui.widget("lstCerts"))->cursor();
    ASSERT_EQ(list.count(), 1);
    const int id = list.get<int>("id");
    ui.press("Storno");

    // The nurse types the doctor's name into her own settings: she sees none, reads no password, removes nothing.
    logIn("sestra");
    uconfig.cZibLekar.save("MUDr. Jan Lékař").orThrow();
    EXPECT_TRUE(listed().isEmpty());
    ui.enter("Jméno", "MUDr. Jan Lékař");
    EXPECT_EQ(zibgrd::of(&ui.widget("lstCerts"))->cursor().count(), 0);
    ui.press("Storno");
    EXPECT_EQ(certificatePassword(id), "");
    EXPECT_EQ(removeCertificate(id).error().text, "Certifikát může odebrat jen jeho vlastník nebo správce.");
    EXPECT_TRUE(QFileInfo::exists(storedRow(id)[ZIB_CERT::soubor]));

    // The administrator sees whose it is, and removes it.
    logIn(kSpravce);
    EXPECT_EQ(listed(), QStringList{"MUDr. Jan Lékař (lekar)"});
    ui.picture("certificates-of-the-practice");
    ui.press("cmdOdebrat");
    ui.answer("Opravdu si přejete odstranit certifikát `MUDr. Jan Lékař`?", "Ano");
    EXPECT_EQ(zibgrd::of(&ui.widget("lstCerts"))->cursor().count(), 0);
    ui.press("Storno");
    EXPECT_TRUE(listCertificates("USR", "SUKL").orThrow().empty());
}

TEST_F(Certificates, ThoseStoredUnderTheDoctorsNameGoToTheOneLoginThatHasIt)
{
    // As an earlier version kept it: by the name, with the password under the data source's key.
    const QString folder = QDir(station.dataSource()).filePath("CERT");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = QDir(folder).filePath("1_lekar.p12");
    ASSERT_TRUE(QFile::copy(makeCertificate(station.dataSource(), "MUDr. Jan Lékař", "tajne-heslo"), copy));
    {
        Database old =
            Database::openOrCreate(QDir(folder).filePath("zib_cert.dbf"), {ZIB_CERT::definition()}).orThrow();
        ASSERT_OK(old.transact([&] {
            old.append(RecordOf<ZIB_CERT>()
                           .set(ZIB_CERT::id, 1)
                           .set(ZIB_CERT::jmeno, "MUDr. Jan Lékař")
                           .set(ZIB_CERT::soubor, copy)
                           .set(ZIB_CERT::heslo, sys_encrypt_string("tajne-heslo"))
                           .set(ZIB_CERT::stav, "USR")
                           .set(ZIB_CERT::pouziti, "SUKL")
                           .set(ZIB_CERT::vlastnik, "MUDr. Jan Lékař"));
        }));
    }
    logIn("sestra");
    uconfig.cZibLekar.save("MUDr. Jana Sestra").orThrow();
    logIn("lekar");
    uconfig.cZibLekar.save("MUDr. Jan Lékař").orThrow();

    // While two logins bear the name, neither gets it; the administrator still sees it.
    logIn("sestra");
    uconfig.cZibLekar.save("MUDr. Jan Lékař").orThrow();
    EXPECT_TRUE(listed().isEmpty());
    ui.press("Storno");
    logIn(kSpravce);
    EXPECT_EQ(listed(), QStringList{"MUDr. Jan Lékař (MUDr. Jan Lékař)"});
    ui.press("Storno");

    logIn("sestra");
    uconfig.cZibLekar.save("MUDr. Jana Sestra").orThrow();
    logIn("lekar");
    ASSERT_OK(claimCertificates());
    EXPECT_EQ(listed(), QStringList{"MUDr. Jan Lékař (lekar)"});
    ui.press("Storno");
    EXPECT_TRUE(isUnderUserKey(storedRow(1)[ZIB_CERT::heslo]));
    EXPECT_EQ(certificatePassword(1), "tajne-heslo");
    EXPECT_TRUE(QFileInfo::exists(copy));

    logIn("sestra");
    uconfig.cZibLekar.save("MUDr. Jan Lékař").orThrow();
    EXPECT_TRUE(listed().isEmpty());
    ui.press("Storno");
}

TEST_F(Certificates, UnderProtectionOnlyAStrongLoginPasswordStoresASecretOrACertificate)
{
    const QString file = makeCertificate(station.dataSource(), "MUDr. Jan Lékař", "tajne-heslo");
    aplconfig.lZibGdpr.save(true).orThrow();
    logIn("lekar", "abc");
    // A later user chooses the name of his records himself.
    uconfig.cZibLekar.save("MUDr. Jan Lékař").orThrow();
    const QString refusal = "Dokud je zapnuta ochrana osobních údajů, smí hesla a certifikáty ukládat jen uživatel se "
                            "silným přihlašovacím heslem: Heslo je příliš krátké (alespoň 8) znaků!";
    ui.start([] { oApp.oSession->spustform("cfg_osob"); });
    ui.press("cmdPridat");
    ui.choosePath(file);
    ui.type("txtHeslo", "tajne-heslo");
    ui.press("OK");
    ui.answer(refusal);
    EXPECT_EQ(zibgrd::of(&ui.widget("lstCerts"))->cursor().count(), 0);
    ui.page("eRecept");
    ui.type("txtHeslo", "heslo-pro-sukl");
    ui.press("OK");
    ui.answer(refusal);
    ui.press("Storno");
    EXPECT_EQ(loadConfig(Level::User, oApp.oZumpa, "lekar")->get(uconfig.cZibLekarPass), "");

    // Without protection, or with a password of eight characters, it is stored.
    aplconfig.lZibGdpr.save(false).orThrow();
    EXPECT_OK(uconfig.cZibLekarPass.save(storedSecret(uconfig.cZibLekarPass, "heslo-pro-sukl")));
    aplconfig.lZibGdpr.save(true).orThrow();
    // The same secret moved under another key is no new one.
    EXPECT_OK(uconfig.cZibLekarPass.save(storedSecret(uconfig.cZibLekarPass, "heslo-pro-sukl")));
    EXPECT_FALSE(uconfig.cZibLekarPass.save(storedSecret(uconfig.cZibLekarPass, "jine-heslo")).ok());
    logIn("lekar", "dlouhe heslo");
    ui.start([] { oApp.oSession->spustform("cfg_osob"); });
    ui.page("eRecept");
    ui.type("txtHeslo", "jine-heslo");
    ui.press("OK");
    EXPECT_EQ(sys_decrypt_string(loadConfig(Level::User, oApp.oZumpa, "lekar")->get(uconfig.cZibLekarPass)),
              "jine-heslo");
    EXPECT_OK(addCertificate(file, "tajne-heslo", "USR", "SUKL"));
}

} // namespace
} // namespace zepir
