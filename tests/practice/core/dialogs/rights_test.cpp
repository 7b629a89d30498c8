#include "framework/config/bezp.h"
#include "framework/config/dialogs/dlgprav.h"
#include "practice/core/dialogs/settings_fixture.h"
#include "tables/ravarodi.h"
#include "tables/sys_zur.h"

namespace zepir {
namespace {

class Rights : public SettingsFixture {
protected:
    Rights()
    {
        for (const char* login : {"zeman", "novak"})
            ulozuziv(*oApp.oZumpa, login, "Jan", "Novák");
    }

    bool hasDefaultPassword(const QString& login) const
    {
        return bezp::verify(bezp::defaultPassword(), dejheslo(*oApp.oZumpa, login));
    }
};

TEST_F(Rights, AdministratorAddsAUserAndLowersARightThatTheUserCannotRaise)
{
    open("cfg_prav");
    EXPECT_FALSE(ui.isEnabled("Zrušit") || ui.isEnabled("ČÍSELNÍKY"));
    ui.press("Přidat");
    ui.keys("sestra\nEva\nMalá\n\n");
    ui.answer("zatím nemá přístup k žádné agendě ani žádné systémové právo");
    EXPECT_THAT(ui.items("lstUziv"), testing::ElementsAre(" Správce", "novak", "sestra", "zeman"));
    // He starts at the lowest, on the page of his rights.
    EXPECT_EQ(ui.text("lstUziv"), "sestra");
    EXPECT_TRUE(ui.widget("Aktualizace číselníků").isVisible());
    EXPECT_FALSE(ui.isChecked("Aktualizace číselníků"));
    EXPECT_THAT(ui.text("ČÍSELNÍKY"), HasText("Nemá povolen přístup"));
    ui.page("Přístupy");
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("Úrovně přístupových práv:\n10 - nemá přístup\n20 - prohlížení"),
                               HasText("80 - přihrávání\n85 - tisky a exporty (GDPR)\n90 - bez omezení")));
    ui.choose("ČÍSELNÍKY", "20");
    EXPECT_THAT(printedBy("Tisk"), testing::AllOf(HasText("Aktualizace číselníků Ne"), HasText("ČÍSELNÍKY 20"),
                                                  HasText("ORDINACE KOMPLETNÍ 10")));
    ui.press("OK");
    EXPECT_TRUE(hasDefaultPassword("sestra"));

    station.logInAs("sestra");
    EXPECT_FALSE(muzu_tam(uprava.iZibCisel, Access::Add) || uprava.lZibAktCis() || uprava.lZibDearchivace() ||
                 uprava.lZibNastaveni() || muzu_tam(uprava.iZibKartot));
    EXPECT_TRUE(muzu_tam(uprava.iZibCisel, Access::View));
    open("cfg_prav");
    EXPECT_FALSE(ui.has("lstUziv") || ui.has("Přidat") || ui.isEnabled("ČÍSELNÍKY"));
    EXPECT_THAT(ui.text("ČÍSELNÍKY"), HasText("Prohlížení"));
    ui.press("OK");
    run("frmuziv");
    EXPECT_FALSE(ui.isEnabled("Přidat") || ui.isEnabled("Změnit") || ui.isEnabled("Zrušit"));
}

TEST_F(Rights, AUserAddedInTheListLeadsToHisRights)
{
    run("frmuziv");
    ui.press("Přidat");
    ui.keys("sestra\nEva\nMalá\n\n");
    ui.answer("Nastavte mu nyní jeho přístupová práva");
    EXPECT_EQ(ui.window().objectName(), "cfg_prav");
    EXPECT_EQ(ui.text("lstUziv"), "sestra");
    EXPECT_THAT(ui.text("DÁVKY"), HasText("Nemá povolen přístup"));
    ui.choose("DÁVKY", "20");
    ui.press("OK");
    EXPECT_EQ(stored(uprava.iZibDavky, "sestra"), 20);
    EXPECT_EQ(stored(uprava.iZibOrdin, "sestra"), 10);
}

TEST_F(Rights, OnlyTheUserSelectedAtOkIsSaved)
{
    open("cfg_prav");
    ui.choose("lstUziv", "novak");
    ui.choose("DÁVKY", "10");
    ui.choose("lstUziv", "zeman");
    ui.choose("PLATBY", "10");
    ui.key(Qt::Key_Backspace);
    ui.answer("Přístupové právo musí být vyplněno!");
    ui.press("OK");
    EXPECT_EQ(stored(uprava.iZibDavky, "novak"), 90);
    EXPECT_EQ(stored(uprava.iZibDavky, "zeman"), 90);
    EXPECT_EQ(stored(uprava.iZibPlatby, "zeman"), 10);
}

TEST_F(Rights, PrintingLevelMustAgreeWithTheGdprSwitch)
{
    open("cfg_prav");
    ui.choose("lstUziv", "novak");
    ui.choose("ORDINACE KOMPLETNÍ", "30");
    aconfig.lZibGdpr.set(true);
    ui.press("OK");
    ui.answer("Pokud máte nastaveno GDPR, nelze použít přístupové právo 30!");
    EXPECT_THAT(ui.items("DÁVKY").join(""), testing::AllOf(HasText("30"), testing::Not(HasText("85"))));
    ui.choose("ORDINACE KOMPLETNÍ", "85");
    ui.press("OK");
    EXPECT_EQ(stored(uprava.iZibOrdin, "novak"), 85);
}

TEST_F(Rights, TheUsersOwnRightsCloseWithoutTheCheckOfAnEdit)
{
    open("cfg_prav");
    ui.choose("lstUziv", "novak");
    ui.choose("ORDINACE KOMPLETNÍ", "30");
    ui.press("OK");
    aconfig.lZibGdpr.set(true);

    station.logInAs("novak");
    open("cfg_prav");
    ui.press("OK");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(stored(uprava.iZibOrdin, "novak"), 30);
}

TEST_F(Rights, LoginNamesMustBeUsable)
{
    run("frmuziv");
    ui.choose("lstUziv", "zeman");
    for (const char* button : {"Přidat", "Změnit"}) {
        ui.press(button);
        for (const auto& [login, refusal] : {std::pair{" ", "nesmí být prázdné!"},
                                             {"a b", "nesmí být mezera!"},
                                             {"NOVAK", "již v systému zaregistrováno!"},
                                             {"správce", "zaregistrováno!"}}) {
            ui.type("Přihlašovací jméno", login);
            ui.press("OK");
            ui.answer(refusal);
            EXPECT_TRUE(ui.hasFocus("Přihlašovací jméno"));
        }
        ui.press("Storno");
    }

    ui.press("Změnit");
    ui.type("Přihlašovací jméno", "Zeman");
    ui.check("Heslo změnit na výchozí");
    ui.press("OK");
    EXPECT_TRUE(hasDefaultPassword("Zeman"));
    ui.press("Zrušit");
    ui.answer("Zrušení uživatele");
    EXPECT_THAT(ui.items("lstUziv"), testing::ElementsAre(" Správce", "novak"));

    ui.press("Změnit");
    EXPECT_FALSE(ui.isEnabled("Přihlašovací jméno"));
    ui.keys("iva\nčerná\n\n\n");
    EXPECT_EQ(oApp.cUzivatelIni + oApp.cUzivatelNaz, "IČiva černá");
}

TEST_F(Rights, PickerAndInformationModes)
{
    UserPick picked;
    open("cfg_prav", &picked);
    ui.choose("lstUziv", "novak");
    EXPECT_FALSE(ui.isEnabled("DÁVKY"));
    ui.press("OK");
    EXPECT_EQ(std::tie(picked.lret, picked.cZapisUcet, picked.cZapisPrijmeni), std::tuple(true, "novak", "Novák"));

    open("cfg_prav", QString("INFO"));
    EXPECT_FALSE(ui.has("OK") || ui.has("lstUziv"));
    ui.picture("cfg_prav-info");
    ui.press("Zpět");
}

TEST_F(Rights, PrintsWhatOneUserDidInThePeriod)
{
    const auto did = [&](const QString& login, QDate day, const QString& action) {
        station.add(RecordOf<RAVARODI>()
                        .set(RAVARODI::uzivatel, login)
                        .set(RAVARODI::datum, day)
                        .set(RAVARODI::cas, DateTime(day, QTime(10, 0)))
                        .set(RAVARODI::akce, action));
    };
    const auto changed = [&](const QString& table, QDate day, int operation) {
        station.add(RecordOf<SYS_ZUR>()
                        .set(SYS_ZUR::uzivatel, "ZEMAN")
                        .set(SYS_ZUR::tabulka, table)
                        .set(SYS_ZUR::operace, operation)
                        .set(SYS_ZUR::dat_cas, DateTime(day, QTime(9, 0))));
    };
    did("Zeman", {2025, 4, 3}, "Tisk sestavy");
    did("zeman", {2025, 3, 31}, "Loňský export");
    did("novak", {2025, 4, 3}, "Cizí export");
    changed("KARTA", {2025, 4, 3}, 3);
    changed("KARTA", {2025, 4, 2}, 2);
    changed("UCTY", {2025, 4, 3}, 1);

    run("tiskzur");
    EXPECT_EQ(ui.text("Od:") + " " + ui.text("Do:"), "01.04.2025 05.04.2025");
    ui.choose("Vyberte uživatele", "zeman");
    const QString printed = printedAfter([&] { ui.press("OK"); });
    EXPECT_THAT(printed, HasText("Od 01.04.2025 do 05.04.2025"));
    EXPECT_THAT(printed.section("Akce", 1),
                testing::AllOf(HasText("výmaz záznamu"), HasText("nový záznam"), HasText("Tisk sestavy")));
    EXPECT_LT(printed.indexOf("výmaz záznamu"), printed.indexOf("nový záznam"));
    EXPECT_LT(printed.indexOf("nový záznam"), printed.indexOf("Tisk sestavy"));
    for (const char* other : {"Loňský", "Cizí", "změna záznamu"})
        EXPECT_THAT(printed, testing::Not(HasText(other)));

    // What the others did is not for a user to read, however high his rights.
    station.logInAs("zeman");
    EXPECT_EQ(printedAfter([&] {
                  run("tiskzur");
                  ui.answer("nemáte dostatečné oprávnění");
              }),
              "");
}

} // namespace
} // namespace zepir
