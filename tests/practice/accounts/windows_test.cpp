#include "framework/context/registry.h"
#include "framework/ui/agenda/frmhlav.h"
#include "practice/accounts/module.h"
#include "support/driver/driver.h"
#include "support/surgery/surgery.h"
#include "tables/doleva.h"
#include "tables/recepty.h"
#include "tables/vykaza.h"

namespace zepir {
namespace {

struct AccountWindows : Surgery {
    AccountWindows() { registerAccounts(); }

    void open(const QString& form)
    {
        ui.start([form] { oApp.oSession->spustform(form); });
    }
    void edit() { ui.key(Qt::Key_Return, Qt::ControlModifier); }
    void add() { ui.key(Qt::Key_Insert, Qt::ControlModifier); }
    void save() { ui.key(Qt::Key_Right, Qt::ControlModifier); }

    Driver ui;
};

TEST_F(AccountWindows, AnEditedHeaderRepricesItsLines)
{
    const Account account = addAccount(addPatient());
    open("ucty");
    edit();
    ui.enter("htyp", "3");
    ui.answer("Tento údaj může být buďto prázdný nebo mít hodnotu 4.");
    ui.enter("htyp", "4");
    ui.enter("hpoj", "201");
    ui.enter("eico", "12345678");
    EXPECT_EQ(ui.text("eodb"), "001");
    ui.type("hpridg", "");
    save();
    ui.answer("Diagnóza musí být vyplněna!");
    ui.keys("i10");
    save();

    EXPECT_EQ(ui.text("hcelkem"), "301,00");
    EXPECT_EQ(stored(account)[UCTY::hpridg] + stored(account)[UCTY::hico], "I1020100001");
    EXPECT_EQ(db.rows<UCTYVYK>().sum(UCTYVYK::cenbod), 200);
    ui.page("Výkony");
    ui.page("Léky");
}

TEST_F(AccountWindows, AHeaderDatedBeforeTheMonthOfItsLinesIsNotSaved)
{
    const Account account = addAccount(addPatient(), QDate(2025, 4, 5));
    open("ucty");
    edit();
    ui.enter("hdat", "28.03.2025");
    save();
    ui.answer("Účet s datem 28.03.2025 nemůže mít řádek z pozdějšího měsíce (05.04.2025).");
    EXPECT_EQ(stored(account)[UCTY::hdat], QDate(2025, 4, 5));
}

TEST_F(AccountWindows, OnlyItsDoctorClosesAnAccountOrSeesItsTotal)
{
    const Account account = addAccount(addPatient());
    open("ucty");
    ui.key(Qt::Key_F9);
    EXPECT_TRUE(isClosed(stored(account)));
    edit();
    ui.answer("je uzavřen");

    // Another doctor's account, made by another user.
    uconfig.cZibLekar.set("MUDr. Jiná");
    db.matching(UCTY::hciv, account[UCTY::hciv]).set(UCTY::vystavil, QString("JINY"));
    ui.key(Qt::Key_F9);
    ui.answer("Tento účet nemůžete otevírat ani zavírat, protože patří jinému lékaři!");
    EXPECT_EQ(ui.text("hcelkem"), "*****");

    auto& overview = dynamic_cast<frmhlav&>(ui.window());
    EXPECT_FALSE(overview.Zibgrd1().columns().empty() || overview.Zibgrd1().findColumn("hcenbod"));
    for (const char* page : {"Seznam", "Výkony"}) {
        ui.page(page);
        ui.start([&] { overview.filtr(); });
        EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("PMA"), testing::Not(HasText("Cena bodů"))));
        ui.key(Qt::Key_Escape);
    }
}

TEST_F(AccountWindows, ReopensLastMonthsAccountsInBulk)
{
    const Account account = addAccount(addPatient(), QDate(2025, 3, 10));
    ASSERT_OK(accounts.setClosed(account[UCTY::hciv], true));
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "333"));
    open("ucty");
    ui.key(Qt::Key_F10);
    EXPECT_EQ(ui.text("od") + ui.text("do"), "01.03.202531.03.2025");
    ui.enter("do", "28.2.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané období!");
    ui.enter("do", "10.3.2025");
    ui.choose("opgTypPoj", "vybranou pojišťovnu");
    ui.press("OK");
    ui.answer("Kód pojišťovny musí být vyplněn!");
    EXPECT_EQ(ui.items("cmbPojistov").size(), 2);
    ui.choose("cmbPojistov", "111");
    ui.press("OK");
    ui.answer("Počet otevřených účtů: 1");
    EXPECT_FALSE(isClosed(stored(account)));
}

TEST_F(AccountWindows, RepricesWhatIsTicked)
{
    const Account account = addAccount(addPatient());
    db.rows<POJISTOV>().set(POJISTOV::bod, 2);
    ui.start([] { menuActions().run("precen"); });
    ui.press("OK");
    ui.answer("Nezadali jste ani jednu oblast k přecenění!");
    ui.check("Výkony na otevřených účtech");
    ui.press("OK");
    ui.answer("Přecenění bylo provedeno.");
    EXPECT_EQ(totalOf(account), 501);
    EXPECT_EQ(db.rows("RAVARODI").count(), 1);
}

// The central store holds a sent e-prescription at the prices it was issued with; the paper one follows the list.
TEST_F(AccountWindows, RepricingLeavesASentEPrescriptionAndSaysSo)
{
    station.add(RecordOf<LEKY>().set(LEKY::kod, "0000002").set(LEKY::mfc, 800).set(LEKY::max, 600));
    for (const bool sent : {true, false})
        station.add(RecordOf<RECEPTY>()
                        .set(RECEPTY::rod_cis, sent ? "80-01-01/1238" : "75-01-01/1234")
                        .set(RECEPTY::datum, today)
                        .set(RECEPTY::ltyp, "1")
                        .set(RECEPTY::kod, "0000002")
                        .set(RECEPTY::cena, "719.50"_d)
                        .set(RECEPTY::max, "539.60"_d)
                        .set(RECEPTY::erecept, sent));
    // Kept by right, it is counted apart and is no fault of the run; a code that the list lacks still is.
    station.add(RecordOf<RECEPTY>()
                    .set(RECEPTY::rod_cis, "90-01-01/1234")
                    .set(RECEPTY::datum, today)
                    .set(RECEPTY::ltyp, "1")
                    .set(RECEPTY::kod, "0000009"));
    ui.start([] { menuActions().run("precen"); });
    ui.check("Recepty");
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Výsledek operace ...");
    ui.key(Qt::Key_Escape);
    EXPECT_THAT(ui.text("edtText").trimmed().split(u'\n'),
                testing::ElementsAre(testing::AllOf(HasText("90-01-01/1234"), testing::Not(HasText("80-01-01")))));
    ui.press("OK");
    ui.answer("Přecenění bylo provedeno.\nOdeslané eRecepty, které si ponechaly ceny, s nimiž byly vystaveny: 1.");

    const auto sent = db.find(RECEPTY::rod_cis, "80-01-01/1238").value();
    EXPECT_EQ(std::pair(sent[RECEPTY::cena], sent[RECEPTY::max]), std::pair("719.50"_d, "539.60"_d));
    const auto paper = db.find(RECEPTY::rod_cis, "75-01-01/1234").value();
    EXPECT_EQ(std::pair(paper[RECEPTY::cena], paper[RECEPTY::max]), std::pair(Decimal(800), Decimal(600)));
}

TEST_F(AccountWindows, DeletingSubmittedAccountsNeedsTheRightAndAYes)
{
    ASSERT_OK(accounts.setClosed(addAccount(addPatient())[UCTY::hciv], true));
    uprava.iZibOrdin.set(69);
    ui.start([] { menuActions().run("vymazuct"); });
    ui.answer("Vaše přístupová práva nepovolují provádět mazání zápisů.");

    uprava.iZibOrdin.set(70);
    ui.start([] { menuActions().run("vymazuct"); });
    ui.enter("txtDatum", "5.4.2025");
    ui.press("OK");
    ui.answer("Opravdu chcete vymazat", "Ne");
    EXPECT_TRUE(db.rows<UCTY>().exists());
    ui.press("OK");
    ui.answer("Opravdu chcete vymazat", "Ano");
    ui.answer("Počet vymazaných účtů: 1");

    // A removal that was cut short is finished as the practice opens, and nothing is asked when none was.
    ASSERT_OK(accounts.setClosed(addAccount(addPatient())[UCTY::hciv], true));
    ui.start([] { menuActions().run("dokoncivymazuct"); });
    EXPECT_TRUE(db.rows<UCTY>().exists());
    ASSERT_OK(fconfig.dZibVymazUctDo.save(QDate(2025, 4, 5)));
    ui.start([] { menuActions().run("dokoncivymazuct"); });
    ui.answer("Mazání předaných účtů, které se minule nedokončilo, je dokončeno. Počet vymazaných účtů: 1");
    EXPECT_FALSE(db.rows<UCTY>().exists());
    EXPECT_FALSE(fconfig.dZibVymazUctDo().isValid());
}

TEST_F(AccountWindows, IrregularCareIsPricedAndRepeatsThePatient)
{
    open("vykaz");
    add();
    save();
    ui.answer("Rodné číslo musí být vyplněno!");
    ui.enter("vrod", "8001011238");
    ui.enter("vkod", "09119");
    ui.enter("vpoj", "201");
    save();
    add();
    ui.enter("vkod", "09543");
    save();
    EXPECT_EQ(db.matching(VYKAZA::vrod, "80-01-01/1238").sum(VYKAZA::cenbod), 235);

    uconfig.cZibLekar.set("MUDr. Jiná");
    edit();
    ui.answer("patří jinému lékaři");
}

TEST_F(AccountWindows, ATripNamesThePatientOrTheInsurer)
{
    open("doleva");
    add();
    ui.enter("vkm", "12");
    save();
    ui.answer("Vyplňte rodné číslo pacienta, nebo pojišťovnu");
    ui.enter("vrod", "8001011238");
    EXPECT_FALSE(ui.isEnabled("vcpo"));
    save();
    EXPECT_EQ(db.matching(DOLEVA::vpoj, "111").sum(DOLEVA::vkm), 12);
}

} // namespace
} // namespace zepir
