#include "support/base/testing.h"

#include "walk/walk.h"

#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "tables/ucty.h"
#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace zepir {
namespace {

using testing::AllOf;
using testing::Not;

/// Bills March, hands its batch over on a medium, opens its account again in the accounts overview and runs March
/// again: the account stands in one original batch, and only a corrective one bills it again.
void billHandOverReopenAndRunAgain(Walk& walk, bool dental)
{
    Driver& ui = walk.ui;
    walk.configure("Agendy|Pracovní datum...", {{"Nové datum", "5.4.2025"}});
    const auto startMarch = [&](bool corrective) {
        ui.menu("Dávky|Vytvoření dávky...");
        if (corrective)
            ui.choose("txtDavChar", "O");
        ui.answer("Vytvoření souboru dávek");
        if (!dental && !corrective)
            ui.check("chkKapAno", false);
        walk.confirm({"Obsah souboru dávek", "Dávka ambulantních účtů"});
    };
    const auto finish = [&] {
        walk.confirm(
            {"Rekapitulace ambulantních účtů", "Vytvoření faktur", "Faktury nebudou úplné", "byly úspěšně vytvořeny"});
    };
    startMarch(false);
    finish();

    const TempFolder stick;
    ui.menu("Dávky|Přehled vytvořených dávek");
    ui.choose("zibgrd1", "111");
    ui.page("Karta");
    ui.press("cmdMedium");
    ui.choosePath(stick.path());
    ui.answer("bylo dokončeno");
    ui.answer("Mám zapsat datum předání", "Ano");
    ui.closeWindow();

    ui.menu("Kartotéka|Přehled účtů");
    ui.key(Qt::Key_F10);
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Účet 0000002 (Novák Jan): dávka č. 2 pojišťovny 111 za 03/2025, předána "
                                         "05.04.2025"));
    ui.answer("přesto otevřít?", "Ano");
    ui.answer("Počet otevřených účtů: 1");
    ui.closeWindow();

    startMarch(false);
    EXPECT_THAT(ui.windowText(), AllOf(HasText("Účet 0000002"), HasText("opravnou dávkou")));
    ui.answer("Do této dávky se nezahrnou a zůstanou otevřené");
    EXPECT_ANY_THROW(Walk::batchFile("D_2025_03_P_2/KDAVKA.111"));

    startMarch(true);
    finish();
    EXPECT_THAT(Walk::batchFile("D_2025_03_O/KDAVKA.111").join('\n'),
                AllOf(HasText(dental ? "DO81" : "DO98"), HasText("A0000002")));
    walk.leaveBatches();
}

/// Bills March and hands its batch over on a medium.
void billAndHandOverMarch(Walk& walk)
{
    Driver& ui = walk.ui;
    walk.setPointValue("111", "1,10");
    walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "09543"}, {"Název", "Vyšetření"}, {"Body", "200"}});
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("09543");
    walk.closeCard();
    walk.configure("Agendy|Pracovní datum...", {{"Nové datum", "5.4.2025"}});
    ui.menu("Dávky|Vytvoření dávky...");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    walk.confirm({"Obsah souboru dávek", "Dávka ambulantních účtů", "Rekapitulace ambulantních účtů",
                  "Vytvoření faktur", "Faktury nebudou úplné", "byly úspěšně vytvořeny"});
    const TempFolder stick;
    ui.menu("Dávky|Přehled vytvořených dávek");
    ui.choose("zibgrd1", "111");
    ui.page("Karta");
    ui.press("cmdMedium");
    ui.choosePath(stick.path());
    ui.answer("bylo dokončeno");
    ui.answer("Mám zapsat datum předání", "Ano");
}

/// Opens the month's account again in the accounts overview, where the question names the batch that bills it.
void reopenTheAccount(Walk& walk, const QString& batch)
{
    Driver& ui = walk.ui;
    ui.menu("Kartotéka|Přehled účtů");
    ui.key(Qt::Key_F10);
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), HasText("Účet 0000002 (Novák Jan): " + batch));
    ui.answer("přesto otevřít?", "Ano");
    ui.answer("Počet otevřených účtů: 1");
    ui.closeWindow();
}

/// The month's original run, which finds nothing left to bill but what the batch files bill already.
void runAgainAndBeRefused(Walk& walk, const QString& month, const QString& named)
{
    Driver& ui = walk.ui;
    ui.menu("Dávky|Vytvoření dávky...");
    ui.enter("txtDavMes", month);
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    walk.confirm({"Obsah souboru dávek", "Dávka ambulantních účtů"});
    EXPECT_THAT(ui.windowText(), AllOf(HasText("Účet 0000002 (Novák Jan): " + named), HasText("opravnou dávkou")));
    ui.answer("Vytváření dávky bude přerušeno!");
}

TEST(Claims, AHandedOverBatchDeletedFromTheOverviewStillBillsItsAccount)
{
    Walk walk("general");
    walk.introducePractice();
    billAndHandOverMarch(walk);
    Driver& ui = walk.ui;
    ui.press("vymazh");
    EXPECT_THAT(ui.windowText(), AllOf(HasText("faktura č. 2025001, předána 05.04.2025"),
                                       HasText("její soubory zůstanou v adresáři pro dávky")));
    ui.answer("Přejete si záznam přesto vymazat?", "Ano");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ui.closeWindow();

    // The deleted row still tells that the batch was handed over.
    reopenTheAccount(walk, "dávka č. 2 pojišťovny 111 za 03/2025, předána 05.04.2025, soubor ");
    runAgainAndBeRefused(walk, "03", "dávka č. 2 pojišťovny 111 za 03/2025, předána 05.04.2025, soubor ");
    EXPECT_ANY_THROW(Walk::batchFile("D_2025_03_P_2/KDAVKA.111"));
    walk.leaveBatches();
}

TEST(Claims, AReopenedAccountReDatedIntoTheNextMonthIsNotBilledByIt)
{
    Walk walk("general");
    walk.introducePractice();
    billAndHandOverMarch(walk);
    walk.ui.closeWindow();
    reopenTheAccount(walk, "dávka č. 2 pojišťovny 111 za 03/2025, předána 05.04.2025");
    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.keys("novak\n");
    walk.ui.choose("grdUcty", "0000002");
    walk.editAccount({{"hdat", "2.4.2025"}});
    walk.closeCard();
    walk.configure("Agendy|Pracovní datum...", {{"Nové datum", "5.5.2025"}});
    ASSERT_EQ((*oApp.database->matching(UCTY::hciv, "0000002").first())[UCTY::hdat], QDate(2025, 4, 2));
    runAgainAndBeRefused(walk, "04", "dávka č. 2 pojišťovny 111 za 03/2025, předána 05.04.2025");
    EXPECT_ANY_THROW(Walk::batchFile("D_2025_04_P/KDAVKA.111"));
    walk.leaveBatches();
}

TEST(Claims, AGeneralPracticesHandedOverAccountIsBilledAgainOnlyByACorrectiveBatch)
{
    Walk walk("general");
    walk.introducePractice();
    walk.setPointValue("111", "1,10");
    walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "09543"}, {"Název", "Vyšetření"}, {"Body", "200"}});
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("09543");
    walk.closeCard();
    billHandOverReopenAndRunAgain(walk, false);
}

TEST(Claims, ADentalPracticesHandedOverAccountIsBilledAgainOnlyByACorrectiveBatch)
{
    Walk walk("dental");
    walk.introducePractice();
    walk.updateCodeLists({"Do sazebníku nahrát:", "Do číselníku nahrát:"});
    walk.setPointValue("111", "0,95");
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("00901");
    walk.closeCard();
    billHandOverReopenAndRunAgain(walk, true);
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

TEST(Claims, ADoctorWithoutHisOwnWorkplaceNumberIsToldAtHisFirstLineAndSeesHisAccountsTotal)
{
    Walk walk("general");
    walk.introducePractice();
    walk.setPointValue("111", "1,10");
    walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "09543"}, {"Název", "Vyšetření"}, {"Body", "200"}});
    Walk::addUser("lekar2", 90);
    walk.logInAs("lekar2");
    Driver& ui = walk.ui;
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("09543");
    EXPECT_THAT(ui.windowText(), AllOf(HasText("není uvedeno IČP"), HasText("správce programu přidělí právo")));
    ui.answer("Chybí IČP");
    walk.closeCard();

    ui.menu("Kartotéka|Přehled účtů");
    ui.key(Qt::Key_F9);
    const QAbstractItemModel& rows = *ui.find<QAbstractItemView>("zibgrd1").model();
    QStringList cells;
    for (int column = 0; column < rows.columnCount(); ++column)
        cells << rows.index(0, column).data().toString().trimmed();
    EXPECT_THAT(cells.join('|'), AllOf(HasText("|220,00|"), Not(HasText("*****")))) << cells.join('|').toStdString();
    ui.closeWindow();

    ui.menu("Kartotéka|Karty pacientů");
    ui.keys("novak\n");
    const QAbstractItemModel& own = *ui.find<QAbstractItemView>("grdUcty").model();
    QStringList shown;
    for (int row = 0; row < own.rowCount(); ++row) {
        for (int column = 0; column < own.columnCount(); ++column)
            shown << own.index(row, column).data().toString().trimmed();
    }
    EXPECT_THAT(shown.join('|'), AllOf(HasText("0000002|10.03.2025|220,00|uzavřen"), Not(HasText("*****"))))
        << shown.join('|').toStdString();
    walk.closeCard();
}

} // namespace
} // namespace zepir
