#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/dialogs/dlgconfuzi.h"
#include "framework/sys/passwords.h"
#include "platform/crypto/random.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/zip/zip_writer.h"
#include "practice/core/dialogs/settings_fixture.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QLineEdit>

namespace zepir {
namespace {

using ApplicationSettings = SettingsFixture;

TEST_F(ApplicationSettings, MailSecuritySetsThePortAndPasswordsAreStoredEnciphered)
{
    const QString longest(kMaxStoredPassword, u'ž');
    open("cfg_apl");
    ui.enter("Port serveru", "2525");
    ui.choose("Nastavení zabezpečení", "STARTTLS");
    EXPECT_EQ(ui.text("Port serveru"), "587");
    ui.enter("cZibSmtpPwd", "tajné");
    ui.enter("cZibProxyPwd", longest + "xy");
    ui.check("lZibMsieProxy");
    EXPECT_TRUE(ui.find<QLineEdit>("cZibProxy").isReadOnly());
    ui.press("OK");
    EXPECT_THAT(stored(aconfig.cZibSmtpPwd), testing::Not(HasText("tajné")));
    EXPECT_EQ(sys_decrypt_string(stored(aconfig.cZibSmtpPwd)), "tajné");
    EXPECT_EQ(sys_decrypt_string(stored(aconfig.cZibProxyPwd)), longest);
}

TEST_F(ApplicationSettings, UsersMailServerOutlivesEitherAnswerOfTheOuterDialog)
{
    for (const char* answer : {"Storno", "OK"}) {
        open("cfg_uzi");
        EXPECT_FALSE(ui.isEnabled("cmdSmtp") || ui.has("lZibTisice") || ui.has("Nastavit výchozí"));
        EXPECT_EQ(ui.find<QCheckBox>("lZibSessSave").text(), " Pamatovat si seznam naposledy otevřených formulářů");
        ui.choose("iZibMailing", "SMTP serveru");
        ui.press("cmdSmtp");
        ui.enter("Adresa poštovního serveru", answer);
        ui.press("OK");
        ui.press(answer);
        EXPECT_EQ(stored(uconfig.cZibSmtpServer), answer);
    }
    EXPECT_EQ(stored(uconfig.iZibMailing), 2);
}

TEST_F(ApplicationSettings, OwnBackgroundNeedsAPictureAndIsAppliedAtOnce)
{
    const TempFolder folder;
    // The action outlives the test, so it must not count into its frame.
    const auto applied = std::make_shared<int>(0);
    menuActions().add("change_bg", [applied] { ++*applied; });
    open("cfg_uzi");
    ui.choose("iZibPozadiType", "vlastní pozadí");
    ui.press("OK");
    ui.answer("Nemáte zvoleno vlastní grafické pozadí aplikace!");
    ui.press("cZibBmpPozadi_pick");
    ui.choosePath(folder.write("louka.png", "picture"));
    ui.press("OK");
    EXPECT_EQ(*readFile(oApp.sys_datapath1 + "BITMAPY/" + stored(uconfig.cZibBmpPozadi)), "picture");
    EXPECT_EQ(*applied, 1);

    open("cfg_uzi");
    ui.check("lZibPozadi", false);
    ui.press("OK");
    EXPECT_EQ(std::tuple(uconfig.iZibPozadiType(), uconfig.cZibBmpPozadi()), std::tuple(0, ""));
}

TEST_F(ApplicationSettings, ChosenColourAndFoldersAreStored)
{
    open("cfg_uzi");
    ui.press("iZibBackColor");
    auto& chooser = dynamic_cast<QColorDialog&>(ui.window());
    EXPECT_EQ(chooser.currentColor(), QColor(255, 255, 0));
    chooser.setCurrentColor({1, 2, 3});
    ui.press("OK");
    ui.press("OK");
    EXPECT_EQ(stored(uconfig.iZibBackColor), 0x030201);

    ui.open<dlgconftech>();
    ui.page("Komunikace");
    ui.page("Přenos dat");
    ui.type("cZibPrenosAdr", "/data/prenosy");
    ui.press("OK");
    EXPECT_EQ(stored(fconfig.cZibPrenosAdr), "/data/prenosy");
}

TEST_F(ApplicationSettings, ALongBackupFolderOutlivesASaveAndARestartAndOneTooLongIsRefused)
{
    const TempFolder folder;
    // Blanks where one stored row ends and the next begins are part of the path.
    const QString deep = QDir::toNativeSeparators(folder / (QString(70, u'a') + " " + QString(40, u'ř') + "/zálohy " +
                                                            QString(30, u'c') + "/" + QString(20, u'd')));
    ASSERT_OK(makeFolder(deep));
    ASSERT_GT(deep.size(), 2 * kStoredTextWidth);

    ui.open<dlgconftech>();
    ui.page("Přenos dat");
    ui.press("cZibBKAdr_pick");
    ui.choosePath(deep);
    ui.press("OK");
    EXPECT_EQ(stored(fconfig.cZibBKAdr), deep);
    ui.open<dlgconftech>();
    ui.page("Přenos dat");
    EXPECT_EQ(ui.text("cZibBKAdr"), deep);
    ui.press("Storno");

    open("cfg_apl");
    ui.page("Zálohování");
    ui.press("cZibBKAdr_pick");
    ui.choosePath(deep);
    ui.press("OK");
    EXPECT_EQ(stored(aconfig.cZibBKAdr), deep);

    // What no store row of any length holds is refused and leaves the stored value alone.
    const Status saved = fconfig.cZibBKAdr.save(QString(kLongestStoredText + 1, u'x'));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().text, "Hodnotu nastavení cZibBKAdr nelze uložit, je delší než 1024 znaků.");
    EXPECT_EQ(stored(fconfig.cZibBKAdr), deep);
    // A key of one row keeps a longer text whole too, as the import of settings writes it.
    ASSERT_OK(fconfig.cZibSmsInfo1.save(QString(90, u's')));
    EXPECT_EQ(stored(fconfig.cZibSmsInfo1), QString(90, u's'));
}

TEST_F(ApplicationSettings, TipsArchiveMayBringNothingButTheTips)
{
    const TempFolder folder;
    HttpServer server;
    setInstallation("hosts/makers", server.host());
    const QByteArray tips = randomBytes(5000);
    const auto download = [&](const QStringList& entries) {
        std::vector<ZipSource> sources;
        for (const QString& entry : entries)
            sources.push_back({folder.write("content", tips), entry});
        ASSERT_OK(writeZip(folder / "tips.zip", sources));
        server.answer("/download/nexo/tips.zip", folder.read("tips.zip"));
        ui.press("Aktualizovat z Internetu");
    };
    const QString table = station.commonFolder() + "_TIPS.DBF";
    ui.open<dlgconfuzi>();

    download({"_tips.dbf", "_USERS.DBF"});
    ui.answer("cizí soubor _USERS.DBF");
    EXPECT_FALSE(fileExists(table));
    download({"_tips.dbf"});
    ui.answer("Hotovo");
    EXPECT_EQ(*readFile(table), tips);
    ui.press("Nastavit výchozí");
    EXPECT_FALSE(fileExists(table));
}

TEST_F(ApplicationSettings, StrongPasswordsOverrideTheRulesUntilTheyAreSwitchedOff)
{
    ASSERT_OK(aconfig.lZibSuperIn.save(true));
    for (int time = 0; time < 2; ++time) {
        run("cfg_gdpr");
        ui.check("Ano, zvýšit");
        ui.press("O K");
    }
    EXPECT_EQ(std::tuple(stored(aconfig.iZibPwdDelka), stored(aconfig.lZibSuperIn)), std::tuple(8, false));

    open("cfg_apl");
    ui.enter("Minimální délka hesla", "7");
    ui.check("lZibSuperIn");
    ui.press("OK");
    EXPECT_EQ(ui.notice(), "Nastavená délka hesla neodpovídá GDPR volbě pro silná hesla!");
    ui.enter("Minimální délka hesla", "8");
    ui.press("OK");
    EXPECT_EQ(ui.notice(), R"(Při aktivní GDPR volbě "silná hesla" není z bezpečnostních důvodů dovoleno zapnout )"
                           R"(volbu "Přihlašovat se bez hesla jako Správce"!)");
    ui.press("Storno");

    run("cfg_gdpr");
    ui.check("Ano, zvýšit", false);
    ui.check("Ano, uzamykat aplikaci");
    ui.enter("uzamykat po", "0");
    ui.page("Sledování");
    ui.press("O K");
    EXPECT_EQ(std::tuple(stored(aconfig.iZibPwdDelka), stored(aconfig.lZibSuperIn)), std::tuple(3, true));
    EXPECT_EQ(stored(aconfig.iZibGdprAutoLck), 60);
}

TEST_F(ApplicationSettings, OthersChangeOnlyTheirOwnArchivePassword)
{
    ASSERT_OK(aconfig.lZibGdpr.save(true));
    station.logInAs("sestra");
    uprava.lZibDenObno.set(false);
    run("cfg_gdpr");
    EXPECT_FALSE(ui.isEnabled("Ano, chránit") || ui.isEnabled("bak_edit") || ui.isEnabled("bak_view"));

    const QString longest(40, u'x');
    const auto offer = [&](const QString& password, const QString& confirmation) {
        ui.enter("Nové heslo", password);
        ui.enter("Potvrzení hesla", confirmation);
        ui.press("OK");
        return ui.notice();
    };
    ui.press("usr_edit");
    EXPECT_EQ(offer("abcd", "abce"), "Uvedená hesla si neodpovídají!");
    EXPECT_EQ(offer(" abc ", "abc"), "Uvedené hesla není dlouhé alespoň 4 znaky!");
    EXPECT_THAT(offer(longest + "x", longest + "x"), HasText("40"));
    EXPECT_EQ(offer(" " + longest, longest), "");
    ui.press("usr_view");
    EXPECT_EQ(ui.text("Bezpečnostní heslo"), longest);
    EXPECT_THAT(printedBy("Tisk"), testing::AllOf(HasText(longest), HasText("záložní kopie"), HasText("sestra")));
    ui.press("Storno");
    EXPECT_EQ(sys_decrypt_string(stored(perconfig.cZibArchPwd)), longest);
}

TEST_F(ApplicationSettings, EachArchivePasswordWindowNamesTheArchivesItGuards)
{
    ASSERT_OK(aconfig.lZibGdpr.save(true));
    run("cfg_gdpr");
    struct Window {
        const char* button;
        const char* title;
        const char* description;
        const char* close;
    };
    const Window windows[] = {
        {"bak_edit", "Nastavení hesla pro bezpečnostní kopie",
         "Nastaví nové heslo chránící bezpečnostní kopie (.ZIP soubory)", "Storno"},
        {"usr_edit", "Nastavení hesla pro uživatelské zálohy",
         "Nastaví nové heslo chránící uživatelské zálohy (.ZIP soubory)", "Storno"},
        {"bak_view", "Heslo pro bezpečnostní kopie", "Heslo, které se používá pro zabezpečení .ZIP archívů", "OK"},
        {"usr_view", "Heslo pro záložní kopie", "Heslo, které se používá pro zabezpečení .ZIP archívů", "OK"},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.button);
        ui.press(window.button);
        EXPECT_EQ(ui.title(), window.title);
        EXPECT_THAT(ui.windowText(), HasText(window.description));
        ui.press(window.close);
    }
    ui.press("Storno");
}

TEST_F(ApplicationSettings, WelcomeAndFirstQuestionRememberTheirAnswers)
{
    open("frmgdpr");
    // The rules are in force since that day.
    EXPECT_THAT(ui.windowText(), HasText("Nová pravidla platí jednotně ve všech státech EU od 25. května 2018."));
    // With no address in the installation the link says so, in words for the practice's staff.
    ui.press("lblWeb");
    ui.answer("Adresa stránek o ochraně osobních údajů není v této instalaci nastavena.");
    ui.check("příště již tuto zprávu nezobrazovat");
    ui.check("příště již tuto zprávu nezobrazovat", false);
    // Enter on the ticked box closes the window; only the link itself opens the site.
    ui.check("příště již tuto zprávu nezobrazovat");
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasFocus("cmdOk"));
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(stored(fconfig.lZibGdprWelcome));

    open("dlg_gdpr_an");
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(stored(aconfig.lZibGdpr_qry));
    open("dlg_gdpr_an");
    ui.press("Ano");
    EXPECT_TRUE(stored(aconfig.lZibGdpr_qry) && stored(aconfig.lZibGdpr));
}

TEST_F(ApplicationSettings, ServiceConsoleRunsOnlyItsOwnCommandsAndShowsFailures)
{
    open("servis", oApp.sys_datapath1);
    ui.keys("count odborn\n");
    EXPECT_THAT(ui.text("edtVystup"), HasText("odborn: 0"));
    ui.keys("drop table karta\n");
    ui.answer("Neznámý příkaz drop.");
    ui.keys("pack\n");
    EXPECT_THAT(ui.windowText(), testing::Not(HasText("Hotovo")));
    ui.answer("Servisní nástroj");
    EXPECT_THAT(ui.items("Příkaz"), testing::ElementsAre("count odborn", "drop table karta", "pack"));
}

} // namespace
} // namespace zepir
