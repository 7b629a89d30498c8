#include "framework/config/secret_key.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/sys/passwords.h"
#include "platform/os/files.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

#include <QApplication>
#include <QFile>
#include <QSet>

namespace zepir {
namespace {

config otherStations(Level level, const QString& login = {})
{
    return loadConfig(level, zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow(), login).orThrow();
}

TEST(Settings, WithoutAStoreGiveTheDefaultsAndKeepWhatIsSet)
{
    EXPECT_EQ(uziconfig.cZibEmailBarva(), "hneda");
    EXPECT_EQ(firconfig.nZibPrihrej[78](), 2);
    EXPECT_OK(uziconfig.cZibEmailBarva.save("modra  "));
    EXPECT_EQ(uconfig.cZibEmailBarva(), "modra");
    EXPECT_THROW(oApp.oUConfig.setValue(uconfig.iZibMailing, QString("2")), Failure);
    EXPECT_THROW(oApp.oFConfig.set(uconfig.iZibMailing, 2), Failure);
}

TEST(Settings, AreFoundByNameUnlessSecret)
{
    EXPECT_EQ(oApp.oUConfig.find("CZIBLEKAR"), Value(QString("MUDr.Lékař")));
    for (const char* name : {"cZibSmtpPwd", "cZibLekarPass", "cZibCertHeslo", "il_form"})
        EXPECT_EQ(oApp.oUConfig.find(name), std::nullopt) << name;
    EXPECT_EQ(oApp.oAConfig.find("cZibArchPwd"), std::nullopt);
}

TEST(Settings, NoTwoShareARow)
{
    for (Level level : {Level::Application, Level::Firm, Level::User, Level::Personal, Level::Rights}) {
        QSet<QString> rows;
        for (const auto& [name, key] : SettingList::of(level).keys()) {
            EXPECT_FALSE(rows.contains(key->storedName())) << name;
            rows.insert(key->storedName());
        }
    }
}

TEST(Settings, TheFirstLoadStoresTheDefaultsThatAreNotEmpty)
{
    const Station station;
    EXPECT_EQ(oApp.oZumpa->read<QString>({"CHODNOTA", " Správce", "CLEKAR"}, "hodn_chr"), "MUDr.Lékař");
    EXPECT_EQ(oApp.oAZumpa->read<int>({"LHODNOTA", "APLCONFIG", "LMULTITB"}, "hodn_int"), 1);
    EXPECT_EQ(oApp.oUConfig.dejhodnotu(uconfig.cZibIcp), std::nullopt);
    EXPECT_TRUE(aconfig.lZibIncrSrchNG());
}

TEST(Settings, ALaterUserGetsTheNameOfHisAccountForHisRecordsOrNoneAndTheFirstKeepsHis)
{
    const Station station;
    ASSERT_TRUE(ulozuziv(*oApp.oZumpa, "JANA", "Jana", "Nováková"));
    ASSERT_TRUE(ulozuziv(*oApp.oZumpa, "NOVY"));
    EXPECT_EQ(otherStations(Level::User, "JANA").get(uconfig.cZibLekar), "Jana Nováková");
    EXPECT_EQ(otherStations(Level::User, "NOVY").get(uconfig.cZibLekar), "");
    // Stored as such, so that the next login proposes no other.
    EXPECT_EQ(otherStations(Level::User, "NOVY").dejhodnotu(uconfig.cZibLekar), Value(QString()));
    EXPECT_EQ(otherStations(Level::User, " Správce").get(uconfig.cZibLekar), "MUDr.Lékař");

    // What a user has chosen stays his, and the other defaults are everyone's.
    config jana = otherStations(Level::User, "JANA");
    jana.set(uconfig.cZibLekar, "MUDr. Jana Nováková");
    ASSERT_OK(jana.ulozkonfig());
    EXPECT_EQ(otherStations(Level::User, "JANA").get(uconfig.cZibLekar), "MUDr. Jana Nováková");
    EXPECT_EQ(otherStations(Level::User, "NOVY").get(uconfig.cZibEmailBarva), "hneda");
}

TEST(Settings, NoArchivePasswordIsMadeUpAndAChosenOneIsStoredEnciphered)
{
    const Station station;
    // One made up here would be kept only beside the data that it protects.
    EXPECT_EQ(aconfig.cZibArchPwd(), "");
    const QString password = "Zalohy-Zdroje-31";
    ASSERT_OK(aconfig.cZibArchPwd.save(sys_encrypt_string(password)));
    closeApplicationSettings();
    ASSERT_OK(openApplicationSettings());
    EXPECT_EQ(sys_decrypt_string(aconfig.cZibArchPwd()), password);

    QFile table(oApp.sys_zib_appl);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_FALSE(table.readAll().contains(password.toLatin1()));
}

TEST(Settings, AKeyThatTheTableHeldMovesBesideItWithoutLosingASecret)
{
    const Station station;
    const QString key = oApp.lcenckey;
    const QString file = secretKeyFileOf(oApp.sys_zib_appl);
    EXPECT_EQ(readFile(file).orThrow().trimmed(), key.toLatin1());
    ASSERT_OK(aconfig.cZibSmtpPwd.save(sys_encrypt_string("pošta")));
    const QString password = "Zalohy-Zdroje-31";
    ASSERT_OK(aconfig.cZibArchPwd.save(sys_encrypt_string(password)));

    // As an older version left the data source.
    closeApplicationSettings();
    ASSERT_OK(eraseFile(file));
    zumpa::open(oApp.sys_zib_appl, zumpa::Table::Application)
        .orThrow()
        ->write({"CHODNOTA", "APLCONFIG", "CENCKEY"}, "hodn_chr", key);
    ASSERT_OK(openApplicationSettings());
    EXPECT_EQ(oApp.lcenckey, key);
    EXPECT_EQ(readFile(file).orThrow().trimmed(), key.toLatin1());
    EXPECT_EQ(sys_decrypt_string(aconfig.cZibSmtpPwd()), "pošta");
    EXPECT_EQ(sys_decrypt_string(aconfig.cZibArchPwd()), password);
    closeApplicationSettings();
    EXPECT_FALSE(readFile(oApp.sys_zib_appl).orThrow().toUpper().contains(key.toLatin1()));

    ASSERT_OK(openApplicationSettings());
    EXPECT_EQ(oApp.lcenckey, key);
}

TEST(Settings, SavingAllLeavesAnotherStationsChangesAndTheSeriesAlone)
{
    const Station station;
    config copy = oApp.oFConfig;
    config other = otherStations(Level::Firm);
    other.set(fconfig.nZibPoslDavka, 8);
    ASSERT_OK(other.ulozkonfig());
    ASSERT_OK(oApp.oUniq->IncCisloDokladu({fconfig.cZibPoslAmb, 7, 2}));

    copy.set(fconfig.cZibIco, QString(90, u'1'));
    copy.set(fconfig.cZibPoslNads, "00040");
    oApp.oFConfig.prenes_hodnoty(copy);
    ASSERT_OK(oApp.oFConfig.ulozkonfig());
    EXPECT_EQ(otherStations(Level::Firm).get(fconfig.cZibIco).size(), 90);
    EXPECT_EQ(otherStations(Level::Firm).get(fconfig.cZibPoslNads), "00000");

    ASSERT_OK(oApp.oFConfig.ulozkonfig(true));
    const config stored = otherStations(Level::Firm);
    EXPECT_EQ(stored.get(fconfig.cZibPoslNads), "00040");
    EXPECT_EQ(stored.get(fconfig.cZibPoslAmb), "0000002");
    EXPECT_EQ(stored.get(fconfig.nZibPoslDavka), 8);
}

/// Remembers the wait window that stood while it was written to.
class WatchedStore : public SettingStore {
public:
    Result<Values> load(const Values& /*defaults*/) override { return Values(); }
    Status save(const Values& /*values*/) override
    {
        shownWhileSaving = waitText();
        return {};
    }
    static QString waitText()
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "waitWindow" && window->isVisible())
                return window->accessibleName();
        }
        return {};
    }
    QString shownWhileSaving;
};

TEST(Settings, SavingAllSaysSoUntilItIsDoneAndRightsAreSavedQuietly)
{
    for (const Level level : {Level::Firm, Level::Rights}) {
        const auto store = std::make_shared<WatchedStore>();
        config settings(level);
        ASSERT_OK(settings.open(store));
        if (level == Level::Rights)
            settings.set(uziprava.lZibDavky, false);
        else
            settings.set(firconfig.cZibFirma2, "Pobočka Jih");
        settings.lSaveBeforeExit = true;
        ASSERT_OK(settings.ulozkonfig(true));
        EXPECT_EQ(store->shownWhileSaving, level == Level::Rights ? "" : "Ukládám konfiguraci. Čekejte...");
        EXPECT_EQ(WatchedStore::waitText(), "");
        EXPECT_FALSE(settings.lSaveBeforeExit);
    }
}

TEST(Settings, ALongPathIsKeptWholeAndAShorterOneLeavesNoneOfItBehind)
{
    const Station station;
    const auto pieces = [] { return oApp.oZumpa->database().rows().matching("nazev2", "CCONFIGZDROJE").count(); };
    // Blanks where one row ends and the next begins are part of the path.
    const QString path =
        "/data/" + QString(74, u'a') + " " + QString(79, u'ř') + " " + QString(40, u'c') + "/CONFIG.DBF";
    for (const QString& text : {path, path.left(90), QString("/data/CONFIG.DBF"), path}) {
        ASSERT_OK(fconfig.cZibConfigZdroje.save(text));
        EXPECT_EQ(fconfig.cZibConfigZdroje(), text);
        EXPECT_EQ(otherStations(Level::Firm).get(fconfig.cZibConfigZdroje), text) << text.size();
        EXPECT_EQ(pieces(), (text.size() + 79) / 80);
    }
    // A key whose box takes one row keeps a longer text whole as well.
    ASSERT_OK(fconfig.cZibIco.save(QString(90, u'1')));
    EXPECT_EQ(otherStations(Level::Firm).get(fconfig.cZibIco).size(), 90);
}

TEST(Settings, AUsersChangesOutliveThePracticeOnlyWhenMarked)
{
    const Station station;
    const auto reopen = [] {
        ASSERT_OK(closeFirmSettings());
        ASSERT_OK(openFirmSettings());
        ASSERT_OK(openUserSettings());
    };
    uconfig.cZibIcp.set("111");
    reopen();
    EXPECT_EQ(uconfig.cZibIcp(), "");
    uconfig.iZibLastExport.set(4);
    reopen();
    EXPECT_EQ(uconfig.iZibLastExport(), 4);
    station.logInAs("sestra");
    EXPECT_EQ(uconfig.iZibLastExport(), 0);
}

TEST(Settings, ATableThatVanishedDuringTheWorkIsAFatalMessage)
{
    const Station station;
    Driver ui;
    const QString path = oApp.sys_zib_user;
    ASSERT_TRUE(QFile::remove(path));
    Status saved;
    ui.start([&] { saved = firconfig.cZibPrenosAdr.save("/data/prenosy"); });
    EXPECT_EQ(ui.title(), "Fatální chyba");
    ui.answer("Chyba č.1011 - soubor " + path + "nenalezen.");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().number, 1011);
    EXPECT_TRUE(saved.error().answered) << "the user has been told";
    EXPECT_FALSE(QFile::exists(path)) << "nothing is made up in its place";
}

TEST(Rights, AreStoredForEachUserButNeverBindTheAdministrator)
{
    const Station station;
    config limited = oApp.oUPrava;
    limited.set(uprava.iZibOrdin, 29);
    limited.set(uprava.iZibDavky, 10);
    limited.set(uprava.lZibDavky, false);
    for (const char* login : {"sestra", kSpravce})
        ASSERT_OK(uloz_prava(limited, oApp.oZumpa, login));

    station.logInAs("sestra");
    EXPECT_TRUE(muzu_tam(*findRight("ordin"), Access::View));
    EXPECT_FALSE(muzu_tam(uprava.iZibOrdin, Access::Print));
    EXPECT_FALSE(muzu_tam(uprava.iZibDavky));
    EXPECT_FALSE(uprava.lZibDavky());
    for (const char* login : {"lekar", kSpravce}) {
        station.logInAs(login);
        EXPECT_TRUE(muzu_tam(uprava.iZibOrdin, Access::Unlimited)) << login;
        EXPECT_TRUE(uprava.lZibDavky()) << login;
    }
}

} // namespace
} // namespace zepir
