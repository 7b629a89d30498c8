#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/secret_key.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/fixture.h"
#include "framework/sys/passwords.h"
#include "platform/core/codepage.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/zip/zip_reader.h"

#include <QRegularExpression>

namespace zepir {
namespace {

using namespace testing;

/// What a thief who has every archive of the program, and nothing else, can find in them.
class Secrets : public BackupTest {
protected:
    void storeSecrets() const
    {
        for (const auto& [setting, clear] : std::initializer_list<std::pair<const Setting<QString>*, QString>>{
                 {&aplconfig.cZibSmtpPwd, "Posta-Zdroje-31"},
                 {&aplconfig.cZibArchPwd, "Zalohy-Zdroje-31"},
                 {&aplconfig.cZibProxyPwd, "Proxy-Zdroje-31"},
                 {&uziconfig.cZibSmtpPwd, "Posta-Uzivatele-31"},
                 {&perconfig.cZibArchPwd, "Archiv-Uzivatele-31"}})
            ASSERT_OK(setting->save(sys_encrypt_string(clear)));
    }

    /// The passwords in the clear, and as they are stored.
    static QStringList clearSecrets()
    {
        return {"Posta-Zdroje-31",
                "Proxy-Zdroje-31",
                "Posta-Uzivatele-31",
                "Archiv-Uzivatele-31",
                archivePassword(ArchiveGroup::BAK),
                sys_decrypt_string(firconfig.cZibArchPwd()),
                Program::kPassword};
    }
    static QStringList storedSecrets()
    {
        return {aplconfig.cZibSmtpPwd(), aplconfig.cZibProxyPwd(), uziconfig.cZibSmtpPwd(),
                perconfig.cZibArchPwd(), aplconfig.cZibArchPwd(),  firconfig.cZibArchPwd()};
    }

    /// A day later: the daily backup, one from the menu, a user's archive and the system backups.
    QStringList everyArchive()
    {
        comeBack();
        const QString daily = todaysFile(backups, "ZIP");
        EXPECT_OK(copyFile(daily, outside / "denni.zip"));
        ui.menu("Servis|Vytvoření bezpečnostní kopie...");
        ui.check("Přepsat dnešní bezpečnostní kopii?");
        ui.press("OK");
        ui.answer("Bezpečnostní kopie dat firmy byla vytvořena");
        archive("uzivatel.zip");
        sys_bk_system();
        QStringList archives = {outside / "denni.zip", daily, outside / "uzivatel.zip"};
        for (const QString& name : listFiles(source + "ZALOHY/", "*.ZIP"))
            archives << source + "ZALOHY/" + name;
        EXPECT_THAT(archives, Contains(HasText("DZ_")));
        EXPECT_THAT(archives, Contains(HasText("SP_")));
        return archives;
    }

    /// The archives themselves and every entry that opens without a password, or with one of `passwords`.
    static QByteArray readable(const QStringList& archives, const QStringList& passwords = {})
    {
        QByteArray bytes;
        for (const QString& archive : archives) {
            bytes += readFile(archive).orThrow();
            const ZipReader reader = ZipReader::open(archive).orThrow();
            for (const QString& entry : reader.entries()) {
                for (const QString& password : QStringList{QString()} + passwords) {
                    if (const auto content = reader.read(entry, password); content && !entry.endsWith('/')) {
                        bytes += *content;
                        break;
                    }
                }
            }
        }
        return bytes;
    }

    static void expectNoSecretIn(const QByteArray& bytes)
    {
        for (const QString& secret : clearSecrets()) {
            ASSERT_FALSE(secret.isEmpty());
            EXPECT_FALSE(bytes.contains(secret.toUtf8()) || bytes.contains(encode(secret))) << secret;
        }
        EXPECT_FALSE(bytes.toUpper().contains(oApp.lcenckey.toLatin1()));
        // Whatever looks like a key deciphers nothing.
        static const QRegularExpression key("[0-9A-Fa-f]{64}");
        for (const auto& candidate : key.globalMatch(QString::fromLatin1(bytes))) {
            for (const QString& stored : storedSecrets())
                EXPECT_FALSE(decipherSecret(stored, candidate.captured()).has_value()) << candidate.captured();
        }
    }

    static bool namesAPatient(const QByteArray& bytes)
    {
        return bytes.contains(QString("Novák").toUtf8()) || bytes.contains(encode(u"Novák"));
    }
};

TEST_F(Secrets, NoArchiveGivesAwayAPasswordOrItsKey)
{
    storeSecrets();
    // Their passwords encipher the backups and the archive, with personal-data protection off too: opened with them,
    // the archives still hold no other secret.
    const QByteArray bytes = readable(everyArchive(), {"Zalohy-Zdroje-31", "Archiv-Uzivatele-31"});
    expectNoSecretIn(bytes);
    EXPECT_TRUE(namesAPatient(bytes)); // the proof that the archives were read
}

TEST_F(Secrets, WithPersonalDataProtectedNoArchiveNamesAPatient)
{
    ASSERT_OK(aplconfig.lZibGdpr.save(true));
    storeSecrets();
    const QByteArray bytes = readable(everyArchive());
    expectNoSecretIn(bytes);
    EXPECT_FALSE(namesAPatient(bytes));
    EXPECT_TRUE(bytes.contains("ZIB_APPL.DBF") && bytes.contains("zepir.dbc"));
}

TEST_F(Secrets, WithoutTheirKeyTheyCountAsUnsetAndTheUserIsToldWhichToEnterAgain)
{
    storeSecrets();
    program.leavePractice();
    program.quit();
    ASSERT_OK(eraseFile(secretKeyFileOf(oApp.sys_zib_appl)));
    program.launch();
    ui.answer("Zadejte je prosím znovu:\r - heslo k poštovnímu serveru (Konfigurace aplikace)\r - heslo pro "
              "bezpečnostní kopie (Nastavení pro GDPR; starší kopie otevřete původním heslem)\r - heslo k proxy "
              "serveru (Konfigurace aplikace)\r - heslo pro uživatelské zálohy (Nastavení pro GDPR)");
    EXPECT_EQ(aplconfig.cZibSmtpPwd(), "");
    // None is made up in its place, which nobody would know.
    EXPECT_EQ(aplconfig.cZibArchPwd(), "");

    ui.press("O K");
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
    ui.answer("Zadejte je prosím znovu:\r - heslo k poštovnímu serveru (Konfigurace uživatele)");
    EXPECT_EQ(uziconfig.cZibSmtpPwd(), "");
}

} // namespace
} // namespace zepir
