#include "framework/config/bezp.h"
#include "framework/config/dialogs/lock_screen.h"
#include "framework/config/dialogs/login.h"
#include "framework/config/dialogs/module.h"
#include "framework/config/dialogs/password_dialogs.h"
#include "framework/config/failed_attempts.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "platform/crypto/secret_cipher.h"
#include "support/base/accidents.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

#include <QDirIterator>

namespace zepir {
namespace {

using namespace testing;

struct Login : testing::Test {
    Login()
    {
        ulozheslo(store, kSpravce, bezp::dej_hash_string("qvk"));
        ulozuziv(store, "lekar", "jan", "Novák");
        ulozheslo(store, "lekar", bezp::dej_hash_string("Tajne"));
        oApp.cUzivatel.clear();
    }

    void start()
    {
        result.reset();
        ui.start([this] { result = login(); });
    }

    void enter(const QString& box, const QString& text)
    {
        ui.type(box, text);
        ui.key(Qt::Key_Return);
    }

    void changePassword(const QString& old, const QString& chosen)
    {
        enter("Staré heslo", old);
        enter("Nové heslo", chosen);
        enter("Kontrola hesla", chosen);
    }

    FakeClock clock;
    Station station;
    zumpa& store = *oApp.oZumpa;
    std::optional<LoginResult> result;
    Driver ui;
};

TEST_F(Login, TheFirstForcesAChangeOfTheDefaultPasswordWhichIsNeverStoredInTheClear)
{
    start();
    EXPECT_EQ(ui.text("Jméno"), " Správce");
    EXPECT_TRUE(ui.hasFocus("Heslo"));
    enter("Heslo", "qvk");
    ui.answer("Změna výchozího hesla", "Zavřít");
    changePassword("qvk", "heslo");
    ui.answer("Nové heslo je příliš jednoduché!");
    EXPECT_TRUE(ui.hasFocus("Nové heslo"));
    changePassword("qvk", "Jezevcik9");

    EXPECT_EQ(result, LoginResult::LoggedIn);
    EXPECT_EQ(oApp.cUzivatel, " Správce");
    EXPECT_TRUE(bezp::verify("Jezevcik9", dejheslo(store, kSpravce)));
    for (QDirIterator files(station.dataSource(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("Jezevcik9")) << file.fileName();
    }
}

TEST_F(Login, WithoutCaseTheDefaultPasswordInAnyMixOfCapitalsMustBeChanged)
{
    ASSERT_OK(aconfig.lZibPwdHilo.save(false));
    start();
    enter("Heslo", "Qvk");
    ui.answer("Změna výchozího hesla", "Zavřít");
    ui.press("Storno");
    EXPECT_EQ(result, LoginResult::Refused);
    EXPECT_TRUE(bezp::verify("qvk", dejheslo(store, kSpravce)));

    // A password of one's own, stored in small letters and typed in capitals, stays.
    ulozheslo(store, "lekar", bezp::dej_hash_string("tajne"));
    start();
    enter("Jméno", "lekar");
    enter("Heslo", "TAJNE");
    EXPECT_EQ(result, LoginResult::LoggedIn);
}

TEST_F(Login, AfterAMismatchTheUserTypesBothNewPasswordsAgainOverTheOldOnes)
{
    start();
    enter("Heslo", "qvk");
    ui.answer("Změna výchozího hesla", "Zavřít");
    enter("Staré heslo", "qvk");
    enter("Nové heslo", "Jezevcik9");
    enter("Kontrola hesla", "Jezevcik8");
    ui.answer("Nové heslo není potvrzeno shodným kontrolním heslem!");
    // As a user does: the keys alone, from where the focus is.
    ui.keys("Jezevcik9");
    ui.key(Qt::Key_Return);
    ui.keys("Jezevcik9");
    ui.key(Qt::Key_Return);

    EXPECT_EQ(result, LoginResult::LoggedIn);
    EXPECT_TRUE(bezp::verify("Jezevcik9", dejheslo(store, kSpravce)));
}

TEST_F(Login, CompletesTheNameRefusesAWrongPasswordAndRemembersTheUser)
{
    start();
    ui.type("Jméno", "le");
    EXPECT_EQ(ui.text("Jméno"), "lekar");
    ui.key(Qt::Key_Backspace);
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(ui.text("Jméno"), " Správce");
    ui.keys("L");
    ui.key(Qt::Key_Return);
    enter("Heslo", "tajne");
    ui.answer("Chybné heslo!");
    EXPECT_EQ(ui.text("Heslo"), "");
    enter("Heslo", "Tajne");
    EXPECT_EQ(result, LoginResult::LoggedIn);
    EXPECT_EQ(oApp.cUzivatelIni, "JN");

    start();
    EXPECT_EQ(ui.text("Jméno"), "lekar");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(result, LoginResult::Cancelled);
    EXPECT_EQ(oApp.cUzivatel + oApp.cFirma, "");
}

TEST_F(Login, DecliningAForcedChangeRefusesIt)
{
    ASSERT_OK(aconfig.iZibPwdDelka.save(8));
    ASSERT_OK(aconfig.lZibPwdNumCnt.save(true));
    start();
    enter("Jméno", "lekar");
    enter("Heslo", "Tajne");
    EXPECT_THAT(ui.windowText(), HasText("- minimální délka hesla je 8 znaků"));
    // Each rule keeps its line, blank while it does not apply.
    EXPECT_EQ(ui.text("lblInfo2").trimmed(), "");
    EXPECT_EQ(ui.text("lblInfo3"), "- heslo musí obsahovat číslice");
    EXPECT_EQ(ui.text("lblInfo4").trimmed(), "");
    for (const char* line : {"lblInfo2", "lblInfo3", "lblInfo4"})
        EXPECT_GT(ui.widget(line).height(), 0) << line;
    const auto top = [&](const char* line) { return ui.widget(line).mapTo(&ui.window(), QPoint()).y(); };
    EXPECT_LT(top("lblInfo1"), top("lblInfo2"));
    EXPECT_LT(top("lblInfo2"), top("lblInfo3"));
    EXPECT_LT(top("lblInfo3"), top("lblInfo4"));
    ui.answer("po změně pravidel", "Zavřít");
    ui.press("Storno");
    EXPECT_EQ(result, LoginResult::Refused);
    EXPECT_EQ(oApp.cUzivatel, "");
}

TEST_F(Login, TheSystemAccountLogsInByItselfOnlyInItsOwnBranch)
{
    ASSERT_OK(aconfig.lZibWinSecurity.save(true));
    ASSERT_OK(aconfig.lZibPwdIncr.save(false));
    start();
    EXPECT_EQ(result, LoginResult::LoggedIn);
    EXPECT_EQ(oApp.cUzivatel, "lekar");

    ASSERT_OK(fconfig.nZibPobocka.save(2));
    start();
    enter("Jméno", "lekar");
    enter("Heslo", "Tajne");
    ui.answer("Neznámý uživatel.");
    ui.press("Storno");
}

TEST_F(Login, StrongPasswordsEndTheLoginWithoutOne)
{
    ASSERT_OK(aconfig.lZibSuperIn.save(true));
    start();
    EXPECT_EQ(oApp.cUzivatel, " Správce");

    ASSERT_OK(aconfig.lZibGdprStrong.save(true));
    start();
    ui.answer("Kvůli GDPR nastavení 'silná hesla' Vám bylo upraveno nastavení přihlašování na výchozí hodnoty.");
    ui.answer("Kvůli GDPR nastavení 'silná hesla' Vám byla nastavena pravidla pro tvorbu přihlašovacích hesel na "
              "výchozí hodnoty.");
    ui.answer("Přihlášení uživatele", "Storno");
    EXPECT_EQ(oApp.oAConfig.dejhodnotu(aconfig.lZibSuperIn), Value(false));
    EXPECT_EQ(oApp.oAConfig.dejhodnotu(aconfig.iZibPwdDelka), Value(8));
}

TEST_F(Login, APracticeWithoutUsersEndsTheProgram)
{
    zrusuziv(store, kSpravce);
    zrusuziv(store, "lekar");
    start();
    ui.answer("Není založen žádný uživatel.");
    EXPECT_EQ(result, LoginResult::Refused);
    EXPECT_EQ(oApp.nFirma, 0);
}

TEST_F(Login, TheMainAdministratorMustFirstReplaceTheDefaultPassword)
{
    bool admitted = false;
    ui.start([&] { admitted = loginSuperuser(); });
    ui.key(Qt::Key_Return);
    EXPECT_FALSE(ui.windowText().contains("qvk", Qt::CaseInsensitive));
    ui.answer("Jako výchozí heslo užijte");
    enter("Zadejte heslo", "Qvk");
    changePassword("qvk", "MiXed");
    EXPECT_TRUE(std::exchange(admitted, false));

    ui.start([&] { admitted = loginSuperuser(); });
    enter("Zadejte heslo", "qvk");
    ui.answer("Chybné heslo!");
    enter("Zadejte heslo", "MiXed");
    EXPECT_TRUE(admitted);
}

/// How long each wrong answer held up the next try.
template <typename Try>
std::vector<std::chrono::seconds> waitsOf(Try wrong, int times)
{
    std::vector<std::chrono::seconds> waits;
    for (int each = 0; each < times; ++each) {
        const auto before = Clock::ticks();
        wrong();
        waits.push_back(std::chrono::duration_cast<std::chrono::seconds>(Clock::ticks() - before));
    }
    return waits;
}

TEST_F(Login, EveryWrongPasswordWaitsLongerPerUserUntilARightOne)
{
    using namespace std::chrono_literals;
    start();
    enter("Jméno", "lekar");
    const auto wrongFor = [&](const QString& login) {
        return [&, login] {
            ui.type("Jméno", login);
            enter("Heslo", "hadam");
            ui.answer("Chybné heslo!");
        };
    };
    EXPECT_THAT(waitsOf(wrongFor("lekar"), 4), ElementsAre(1s, 2s, 4s, 8s));
    // Another user's guesses are counted apart.
    EXPECT_THAT(waitsOf(wrongFor(" Správce"), 1), ElementsAre(1s));
    ui.type("Jméno", "lekar");
    enter("Heslo", "Tajne");
    EXPECT_EQ(result, LoginResult::LoggedIn);
    start();
    EXPECT_THAT(waitsOf(wrongFor("lekar"), 1), ElementsAre(1s));
    ui.key(Qt::Key_Escape);

    bool admitted = true;
    ui.start([&] { admitted = loginSuperuser(); });
    EXPECT_THAT(waitsOf(
                    [&] {
                        enter("Zadejte heslo", "hadam");
                        ui.answer("Chybné heslo!");
                    },
                    3),
                ElementsAre(1s, 2s, 4s));
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(admitted);
}

TEST_F(Login, TheWaitOutlivesARestartAndIsSharedByTheInstancesOfAStation)
{
    using namespace std::chrono_literals;
    // Another instance of the program guesses three times and ends.
    ChildProcess other([](const auto&) {
        const auto practice = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
        const FailedAttempts attempts(practice.get(), "login", "lekar");
        for (int each = 0; each < 3; ++each)
            attempts.failed();
    });
    ASSERT_TRUE(other.waitForEnd());
    // Its clock ran on through its waits of 1, 2 and 4 s, ours did not: this try sits them out, then its own 8 s.
    start();
    enter("Jméno", "lekar");
    EXPECT_THAT(waitsOf(
                    [&] {
                        enter("Heslo", "hadam");
                        ui.answer("Chybné heslo!");
                    },
                    1),
                ElementsAre(7s + 8s));
    ui.key(Qt::Key_Escape);

    // A program closed one second into its wait of 16 s: the next start sits out the other fifteen first.
    FailedAttempts(&store, "login", "lekar").failed();
    clock.advance(-15s);
    const auto restarted = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    const auto before = Clock::ticks();
    EXPECT_EQ(FailedAttempts(restarted.get(), "login", " LEKAR").failures(), 5);
    EXPECT_EQ(Clock::ticks() - before, 15s);

    // Another station counts its own, and a right password clears this one's.
    oApp.sys_hostname = "ORDINACE2";
    EXPECT_EQ(FailedAttempts(&store, "login", "lekar").failures(), 0);
    oApp.sys_hostname = "ORDINACE1";
    start();
    enter("Jméno", "lekar");
    enter("Heslo", "Tajne");
    EXPECT_EQ(result, LoginResult::LoggedIn);
    EXPECT_EQ(FailedAttempts(&store, "login", "lekar").failures(), 0);
}

/// What the stored form of a user's own secret gives under the data source's key alone.
std::optional<QByteArray> underDataSourceKey(const QString& stored)
{
    return decipherSecret(QString::fromLatin1(QByteArray::fromBase64(stored.mid(1).toLatin1()).toHex()), oApp.lcenckey);
}

TEST_F(Login, AUsersOwnSecretsOpenOnlyWithHisLoginAndOutliveOnlyHisOwnChangeOfPassword)
{
    const auto logInAs = [&](const QString& login, const QString& password) {
        start();
        enter("Jméno", login);
        enter("Heslo", password);
        ASSERT_EQ(result, LoginResult::LoggedIn);
        ASSERT_OK(openUserSettings());
    };
    // As an earlier version stored them, under the data source's key; the practice's one stays there.
    station.logInAs("lekar");
    ASSERT_OK(uziconfig.cZibSmtpPwd.save(sys_encrypt_string("Posta-Lekare-7")));
    ASSERT_OK(perconfig.cZibArchPwd.save(sys_encrypt_string("Archiv-Lekare-7")));
    ASSERT_OK(aplconfig.cZibSmtpPwd.save(sys_encrypt_string("Posta-Ordinace-7")));
    ulozuziv(store, "sestra", "Eva", "Malá");
    ulozheslo(store, "sestra", bezp::dej_hash_string("Jine-heslo-7"));

    // His next login moves them under his own key, which the data source's does not open.
    logInAs("lekar", "Tajne");
    const QString mail = uziconfig.cZibSmtpPwd();
    const QString archive = perconfig.cZibArchPwd();
    for (const QString& stored : {mail, archive}) {
        EXPECT_TRUE(isUnderUserKey(stored)) << stored;
        EXPECT_FALSE(underDataSourceKey(stored)) << stored;
    }
    EXPECT_EQ(sys_decrypt_string(mail), "Posta-Lekare-7");
    EXPECT_EQ(sys_decrypt_string(archive), "Archiv-Lekare-7");

    // Another user of the station has the data source's key and his own, and opens neither of them.
    logInAs("sestra", "Jine-heslo-7");
    EXPECT_EQ(sys_decrypt_string(mail) + sys_decrypt_string(archive), "");
    EXPECT_EQ(sys_decrypt_string(aplconfig.cZibSmtpPwd()), "Posta-Ordinace-7");
    // What she stores of her own is hers alone in the same way.
    ASSERT_OK(uziconfig.cZibSmtpPwd.save(storedSecret(uziconfig.cZibSmtpPwd, "Posta-Sestry-7")));
    EXPECT_FALSE(underDataSourceKey(uziconfig.cZibSmtpPwd()));

    // His own change of password keeps them.
    logInAs("lekar", "Tajne");
    ui.start([] { EXPECT_TRUE(zmenheslo()); });
    changePassword("Tajne", "Nove-heslo-8");
    logInAs("lekar", "Nove-heslo-8");
    EXPECT_EQ(sys_decrypt_string(uziconfig.cZibSmtpPwd()), "Posta-Lekare-7");

    // The administrator's reset cannot carry hers over: he is told that they are gone, and so is she.
    station.logInAs(kSpravce);
    registerConfigDialogs();
    ui.start([] { menuActions().run("frmuziv"); });
    ui.choose("lstUziv", "sestra");
    ui.press("Změnit");
    ui.check("Heslo změnit na výchozí");
    ui.press("OK");
    ui.picture("reset-loses-secrets");
    ui.answer("Uložená hesla uživatele sestra");
    ui.closeWindow();
    start();
    enter("Jméno", "sestra");
    enter("Heslo", bezp::defaultPassword());
    ui.answer("Změňte si prosím heslo!", "Zavřít");
    changePassword(bezp::defaultPassword(), "Treti-heslo-9");
    ASSERT_EQ(result, LoginResult::LoggedIn);
    ui.start([] { ASSERT_OK(openUserSettings()); });
    ui.picture("own-secrets-lost");
    ui.answer("Zadejte je prosím znovu:\r - heslo k poštovnímu serveru (Konfigurace uživatele)");
    EXPECT_EQ(uziconfig.cZibSmtpPwd(), "");
    EXPECT_EQ(loadConfig(Level::User, oApp.oZumpa, "sestra")->value(uziconfig.cZibSmtpPwd), Value(QString()));
    // And his, under his own key, were never touched.
    EXPECT_TRUE(
        isUnderUserKey(as<QString>(loadConfig(Level::User, oApp.oZumpa, "lekar")->value(uziconfig.cZibSmtpPwd))));
}

TEST_F(Login, UnderProtectionAShortPasswordThatGuardsStoredSecretsMustBeLengthened)
{
    ulozuziv(store, "sestra", "Eva", "Malá");
    ulozheslo(store, "sestra", bezp::dej_hash_string("Tajne"));
    ASSERT_OK(aplconfig.lZibGdpr.save(true));
    const auto logIn = [&](const QString& login, const QString& password) {
        start();
        enter("Jméno", login);
        enter("Heslo", password);
    };
    logIn("lekar", "Tajne");
    ASSERT_EQ(result, LoginResult::LoggedIn);
    ASSERT_OK(openUserSettings());
    EXPECT_FALSE(uziconfig.cZibSmtpPwd.save(storedSecret(uziconfig.cZibSmtpPwd, "Posta-Lekare-7")).ok());
    // One stored before protection was switched on.
    ASSERT_OK(aplconfig.lZibGdpr.save(false));
    ASSERT_OK(uziconfig.cZibSmtpPwd.save(storedSecret(uziconfig.cZibSmtpPwd, "Posta-Lekare-7")));
    ASSERT_OK(aplconfig.lZibGdpr.save(true));

    // She keeps none, and goes on with hers.
    logIn("sestra", "Tajne");
    EXPECT_EQ(result, LoginResult::LoggedIn);

    logIn("lekar", "Tajne");
    EXPECT_THAT(ui.windowText(), HasText("- minimální délka hesla je 8 znaků"));
    ui.answer("Změna hesla, které chrání uložená hesla a certifikáty", "Zavřít");
    changePassword("Tajne", "Kratke");
    ui.answer("Heslo je příliš krátké (alespoň 8) znaků!");
    ui.type("Nové heslo", "Dlouhe-heslo");
    enter("Kontrola hesla", "Dlouhe-heslo");
    ASSERT_EQ(result, LoginResult::LoggedIn);
    ASSERT_OK(openUserSettings());
    EXPECT_EQ(sys_decrypt_string(uziconfig.cZibSmtpPwd()), "Posta-Lekare-7");
    EXPECT_OK(uziconfig.cZibSmtpPwd.save(storedSecret(uziconfig.cZibSmtpPwd, "Nova-Posta-8")));
}

TEST_F(Login, TheLockScreenWaitsAfterAWrongPasswordAndOpensForNoneOfAnEmptiedDigest)
{
    using namespace std::chrono_literals;
    oApp.cUzivatel = "lekar";
    bool unlocked = false;
    ui.start([&] {
        lockApplication();
        unlocked = true;
    });
    EXPECT_THAT(waitsOf([&] { enter("Heslo", "hadam"); }, 2), ElementsAre(1s, 2s));
    EXPECT_FALSE(unlocked);
    enter("Heslo", "Tajne");
    EXPECT_TRUE(std::exchange(unlocked, false));

    // A digest emptied by hand opens for no text, and lets nobody choose a new password.
    ulozheslo(store, "lekar", {});
    ui.start([&] {
        lockApplication();
        unlocked = true;
    });
    for (const char* typed : {"cokoli", "", "Tajne"}) {
        enter("Heslo", typed);
        EXPECT_FALSE(unlocked) << typed;
        EXPECT_EQ(ui.title(), "Aplikace uzamčena");
    }
    EXPECT_EQ(dejheslo(store, "lekar"), "");
    ulozheslo(store, "lekar", bezp::dej_hash_string("Nove4567"));
    enter("Heslo", "Nove4567");
    EXPECT_TRUE(unlocked);
}

TEST_F(Login, ADigestEmptiedByHandIsRefusedForEveryPassword)
{
    ulozheslo(store, "lekar", {});
    for (const char* typed : {"", "cokoli"}) {
        start();
        ui.type("Jméno", "lekar");
        ui.key(Qt::Key_Return);
        enter("Heslo", typed);
        ui.answer("Chybné heslo!");
        EXPECT_EQ(ui.title(), "Přihlášení uživatele") << typed;
        ui.key(Qt::Key_Escape);
        EXPECT_EQ(result, LoginResult::Cancelled) << typed;
    }
    EXPECT_EQ(dejheslo(store, "lekar"), "") << "nobody has claimed the account";
}

TEST_F(Login, TheAdministratorsPasswordIsResetOnlyWhenTicked)
{
    for (const bool ticked : {false, true}) {
        auto& dialog = ui.open<dlgzmenspravce>("Ordinace", 2025, 1);
        ui.check("Změnit heslo správce této firmy na výchozí", ticked);
        ui.press("OK");
        EXPECT_EQ(dialog.lRetVal, ticked);
    }
}

} // namespace
} // namespace zepir
