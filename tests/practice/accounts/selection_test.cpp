#include "framework/context/form_host.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/selection/dlgvyber_ng.h"
#include "framework/selection/frmfulltext.h"
#include "framework/selection/frmvyber.h"
#include "framework/ui/agenda/frmhlav.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/accounts/module.h"
#include "support/driver/driver.h"
#include "support/surgery/surgery.h"

namespace zepir {
namespace {

struct AccountSearch : Surgery {
    AccountSearch()
    {
        oApp.datovy_zdroj = station.dataSource();
        registerAccounts();
        forms().add<frmvyber, colvyber*>("frmvyber");
        for (const char* name : {"Novák Jan", "NOVÁKOVÁ MARIE", "Dvořák Petr"})
            accounts_.push_back(addAccount(addPatient(name)));
    }

    frmhlav& openAgenda()
    {
        ui.start([] { oApp.oSession->spustform("ucty"); });
        return dynamic_cast<frmhlav&>(ui.window());
    }
    frmvyber& openSearch()
    {
        auto& agenda = dynamic_cast<frmhlav&>(ui.window());
        ui.start([&] { agenda.pressButton("vyber"); });
        return dynamic_cast<frmvyber&>(ui.window());
    }
    void search(const QString& field, const QString& relation, const QString& value)
    {
        ui.choose("cmbField1", field);
        ui.choose("cmbVztah1", relation);
        ui.type("txtValue1", value);
        ui.press("Provést výběr ...");
    }

    std::vector<Account> accounts_;
    Driver ui;
};

TEST_F(AccountSearch, FindsByANamePartAndHandsTheResultToTheAgenda)
{
    frmhlav& agenda = openAgenda();
    frmvyber& form = openSearch();
    EXPECT_EQ(ui.title(), "Hledání a výběry");
    search("Jméno", "Obsahuje", "nov");
    ui.picture("frmvyber_result");

    Cursor& found = *form.vysledek();
    ASSERT_EQ(found.count(), 2);
    for (const Record& row : found.rows())
        EXPECT_TRUE(row.get<bool>(0));

    // Enter moves the agenda to the account.
    found.first();
    ui.key(Qt::Key_Return);
    EXPECT_EQ(agenda.Zibgrd1().cursor().get<QString>("hciv"), accounts_[0][UCTY::hciv]);

    ui.start([&] { bringToFront(&form); });
    ui.press("Promítnout výběr ...");
    EXPECT_EQ(agenda.Zibgrd1().cursor().count(), 2);

    ui.start([&] { agenda.close(); });
    ui.start([&] { form.najdi_zaznam(); });
    EXPECT_THAT(ui.notice(), HasText("Synchronizaci nelze provést, původní formulář byl již zavřen!"));
}

TEST_F(AccountSearch, SaysWhenNothingMatchesOrAFullTextIsTooShort)
{
    openAgenda();
    openSearch();
    search("Jméno", "Je přesně", "nikdo");
    ui.answer("Výběr neobsahuje žádný výsledek, patrně příliš přísné výběrové kritérium.");
    ui.choose("cmbVztah1", "FullText");
    ui.type("txtValue1", "no");
    ui.press("Provést výběr ...");
    ui.answer("Fulltext vyžaduje zadat minimálně 3 znaky");
}

TEST_F(AccountSearch, FindsByTheWordIndexOnceItIsBuilt)
{
    ui.start(ind_full);
    ui.answer("Přejete si spustit fulltextové indexování,", "Ne");
    EXPECT_FALSE(db.rows("SYS_FT").exists());

    ui.start(ind_full);
    ui.answer("Přejete si spustit fulltextové indexování,", "Ano");
    ui.waitUntil([&] { return ui.hasReturned(); });
    EXPECT_EQ(firconfig.dZibFullTextDatum(), today);
    const auto stored = db.rows("SYS_FT").matching("slovo", "DVORAK").where([](const Record& word) {
        return word.get<QString>("tabulka") == "KARTA" && word.get<QString>("polozka") == "JMENO";
    });
    EXPECT_TRUE(stored.exists());
    EXPECT_TRUE(db.rows("SYS_FT").matching("slovo", "09543").exists());

    openAgenda();
    frmvyber& form = openSearch();
    search("Jméno", "FullText", "dvorak");
    ASSERT_EQ(form.vysledek()->count(), 1);
    EXPECT_EQ(form.vysledek()->get<QString>(1), accounts_[2][UCTY::hciv]);
}

TEST_F(AccountSearch, TheNewDialogListsOnlyWhatItFound)
{
    aplconfig.lZibVyberNG.set(true);
    frmhlav& agenda = openAgenda();
    ui.start([&] { agenda.pressButton("filtr"); });
    EXPECT_THAT(ui.title(), HasText("Výběr záznamů z evidence"));
    ui.press("Vybrat");
    ui.answer("Nenalezeny žádné záznamy, asi příliš přísné výběrové kritérium.");
    ui.page("Ambulantní účty");
    ui.type("Jméno", "nov");
    ui.picture("dlgvyber_ng");
    ui.press("Vybrat");
    ui.answer("Nalezeno celkem 2 záznamů.");
    ui.waitUntil([&] { return ui.hasReturned(); });
    EXPECT_EQ(agenda.Zibgrd1().cursor().count(), 2);
}

TEST_F(AccountSearch, KeepsTheFavouritesInTheOrderOfTheirAddition)
{
    oApp.sys_hostname = "STANICE";
    oApp.sys_uziv_jmeno = "Marie";
    {
        Favourites favourites("frmUcty");
        favourites.restore_popular();
        for (const char* field : {"a", "b", "c"})
            favourites.add_popular("ucty", field);
        favourites.remove_popular("UCTY", "b");
        favourites.add_popular("ucty", "d");
        favourites.save_popular();
    }
    Favourites again("frmUcty");
    again.restore_popular();
    QStringList fields;
    for (const Favourite& each : again.rows())
        fields << each.field_name;
    EXPECT_EQ(fields, (QStringList{"a", "c", "d"}));
    Favourites other("frmUcty2");
    other.restore_popular();
    EXPECT_TRUE(other.rows().empty());

    const std::tuple<int, int, int, int> cells[] = {{1, 5, 1, 1}, {5, 5, 1, 5}, {6, 5, 2, 1}, {12, 5, 3, 2}};
    for (const auto& [order, rows, column, row] : cells)
        EXPECT_EQ(cellOf(order, rows), std::pair(column, row)) << order;
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Numeric, .width = 8, .decimals = 2}), "999999.99");
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Character, .width = 10}), "XXXXXXXXXX");
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Integer}), "999999999");
    EXPECT_EQ(criteriaMask({.name = "a", .type = FieldType::Numeric, .width = 5}), "99999");
}

} // namespace
} // namespace zepir
