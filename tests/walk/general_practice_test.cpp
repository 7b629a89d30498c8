#include "walk/day_of_care.h"
#include "walk/walk.h"

#include "framework/context/aplikace.h"

#include <QMainWindow>
#include <QMenuBar>

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;

void treatPatients(Walk& walk)
{
    walk.addPatient("8001011238", "Novák Jan", {{"Registrován od", "1.1.2020"}});
    walk.writeProcedure("01021");
    walk.writeProcedure("09119", {{"vdia", "E119"}});
    walk.writeDrug("2", {{"lmnoz", "2"}});
    walk.editAccount({{"hpridg", "J069"}, {"gcis1", "I10"}});
    walk.closeCard();

    walk.addPatient("8553121236", "Bílá Eva", {{"Pojišťovna", "211"}, {"Registrován od", "3.3.2025"}});
    walk.writeProcedure("01024", {{"vpoc", "2"}});
    walk.closeCard();

    // Another doctor's patient, sent with a voucher.
    walk.addPatient("8503121231", "Chalupa Jiří");
    walk.editAccount({{"eico", "76543210"}, {"edat", "7.3.2025"}, {"eodb", "002"}});
    walk.writeProcedure("09543");
    walk.closeCard();

    // Insured in another state of the EU, so registered in vain.
    walk.addPatient("7001010005", "Müller Hans", {{"htyp", "4"}, {"Registrován od", "1.1.2020"}});
    walk.writeProcedure("01023");
    walk.closeCard();
}

void billMarch(Walk& walk)
{
    walk.ui.menu("Dávky|Kontrola otevřených účtů...");
    walk.confirm({"Kontrola otevřených účtů", "Všechny účty jsou v pořádku.", "Rekapitulace ambulantních účtů"});

    walk.ui.menu("Dávky|Vytvoření dávky...");
    walk.confirm({"Vytvoření souboru dávek", "Obsah souboru dávek", "Dávka ambulantních účtů"});
    // As the batches' headers count them: the account with drugs is two documents.
    EXPECT_EQ(walk.ui.text("Počet dokladů:") + ", " + walk.ui.text("Počet bodů:"), "5, 1055");
    walk.ui.press("OK");
    EXPECT_EQ(walk.ui.text("Počet registrovaných pojištěnců:"), "2");
    // The weighed count has a label of its own, apart from the payment's.
    EXPECT_NE(walk.ui.text("Jednicových pojištěnců podle indexů období:"),
              walk.ui.text("Předpokládaná kapitační platba:"));
    walk.confirm({"Rekapitulace registrovaných pojištěnců", "Vytvoření faktur", "Faktury nebudou úplné",
                  "byly úspěšně vytvořeny"});
    walk.leaveBatches();
}

void expectBatches(Walk& walk)
{
    // The account with its drugs, and then the voucher in a batch of its own.
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/KDAVKA.111"),
        ElementsAre(
            "DP98123456781200202503·····2··2········435·············92.00101:6.2.33····03:6.2.33·····",
            "A000000200··1111112345001······0018001011238J069················0················8.00····435·",
            "V10032025010211001·······400·", "V10032025091191001E119····35·", "GI10···",
            "Z000000300··212345001······0018001011238·····················84.00·",
            "L100320251·0000002······2.000·····84.00······",
            "DP90123456781200202503·····3··1········200··············0.00106:6.2.33····03:6.2.33·····",
            "E000000600··1111112345001······0018503121231Z000··76543210······007032025······0.00····200002·······",
            "V10032025095431·", ""));
    // The capitation stands on the invoice as a third batch.
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/FDAVKA.111"),
        ElementsAre("F1.001234567887654321··1111200·1·00100··········0000190000123457·····",
                    "V00020250010504202505052025032025············845.50·············635·············92.00·····3·101" +
                        QString(73, u'·'),
                    "D·····20320251·············435·············92.00",
                    "D·····30320251·············200··············0.00",
                    "D·····40320252···············0·············55.00"));

    EXPECT_THAT(
        walk.batchFile("E_2025_03_P/KDAVKA.111"),
        ElementsAre("DP98123456781200202503·····5··1········180··············0.00401:6.2.33····03:6.2.33·····",
                    "A000000800··1111412345001······0017001010005Z000················0················0.00····180·",
                    "V10032025010231001·······180·", ""));
    EXPECT_THAT(
        walk.batchFile("E_2025_03_P/FDAVKA.111"),
        ElementsAre("F1.001234567887654321··1111200·1·00100··········0000190000123457·····",
                    "V00020250020504202505052025032025············198.00·············180··············0.00·····1·401" +
                        QString(73, u'·'),
                    "D·····50320251·············180··············0.00"));

    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/KDAVKA.211"),
        ElementsAre("DP98123456781200202503·····6··1········240··············0.00101:6.2.33····03:6.2.33·····",
                    "A000000400··1211112345001······0018553121236Z000················0················0.00····240·",
                    "V10032025010242001·······240·", ""));
    EXPECT_THAT(
        walk.batchFile("D_2025_03_P/FDAVKA.211"),
        ElementsAre("F1.001234567887654321··2111200·1·00100··········0000190000123457·····",
                    "V00020250030504202505052025032025············305.00·············240··············0.00·····2·101" +
                        QString(73, u'·'),
                    "D·····60320251·············240··············0.00",
                    "D·····70320252···············0·············53.00"));
}

void expectInvoices(Walk& walk)
{
    // 635 points at 1,10, 8,00 of material, 84,00 of drugs, and 1.10 times the capitation of 50,00.
    EXPECT_THAT(walk.printForInsurer("111", "Karta", "Tisk faktury"),
                AllOf(HasText("č. 2025001"), HasText("19-123457/0100, Komerční banka"), HasText("fax 465 521 300"),
                      HasText("Celkem k úhradě 845,50 Kč")));
    EXPECT_THAT(walk.printForInsurer("111", "Karta EU", "Tisk faktury"),
                AllOf(HasText("pojištěnci EU č. 2025002"), HasText("Celkem k úhradě 198,00 Kč")));
    // 240 points at 1,05, and 1.05 times the capitation in whole crowns.
    EXPECT_THAT(walk.printForInsurer("211", "Karta", "Tisk faktury"),
                AllOf(HasText("č. 2025003"), HasText("Celkem k úhradě 305,00 Kč")));
    EXPECT_THAT(walk.printForInsurer("111", "Karta", "Tisk průvodního listu"), HasText("KDAVKA.111"));
}

void backUpAndRestore(Walk& walk)
{
    walk.ui.menu("Servis|Vytvoření bezpečnostní kopie...");
    walk.ui.check("Přepsat dnešní bezpečnostní kopii?");
    walk.ui.press("OK");
    walk.ui.answer("Bezpečnostní kopie dat firmy byla vytvořena");

    walk.ui.menu("Hromadně|Vymazání předaných účtů...");
    walk.ui.enter("txtDatum", "31.3.2025");
    walk.ui.press("OK");
    walk.ui.answer("Opravdu chcete vymazat", "Ano");
    walk.ui.answer("Počet vymazaných účtů: 4");

    walk.ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    walk.ui.choose("zalohy", "05.04.2025");
    walk.ui.press("OK");
    walk.ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    walk.ui.answer("Pokračujte přihlášením do obnovené firmy.");
    walk.enterPractice();
    walk.ui.menu("Kartotéka|Přehled účtů");
    walk.ui.press("tisk");
    // The first press asks where to, then it exports into a file in the chosen format.
    walk.ui.press("Export");
    walk.ui.answer("Musíte určit, kam chcete odeslat dokument!");
    walk.ui.choose("Zibcmbexports", "Acrobat (PDF)");
    walk.ui.press("do souboru");
    walk.ui.press("Export");
    walk.ui.answer("Exportovaný dokument úspěšně uložen");
    EXPECT_TRUE(walk.ui.isChecked("do souboru"));
    const QString accounts = walk.print("ucty");
    EXPECT_EQ(accounts.count("uzavřen"), 4) << accounts;
    walk.ui.closeWindow();

    // The series of numbers came back too.
    walk.addPatient("6001010004", "Dvořák Petr");
    walk.writeProcedure("09543");
    EXPECT_THAT(walk.ui.text("lblUcet"), HasText("0000010"));
    walk.closeCard();
}

TEST(GeneralPractice, GoesTheWholeRoad)
{
    Walk::firstDay("general", [](Walk& walk) {
        walk.introducePractice();
        // Glasses are prescribed here, so every type of device is wanted.
        walk.updateCodeLists({"Do číselníku nahrát:"}, "úplně všechny typy ZP");
        walk.setPointValue("111", "1,10");
        walk.setPointValue("211", "1,05");
        treatPatients(walk);
    });

    Walk walk("general", QDate(2025, 4, 5));
    billMarch(walk);
    expectBatches(walk);
    expectInvoices(walk);
    backUpAndRestore(walk);
    careForOnePatient(walk, "8001011238", "Novák Jan", "VOLTIS");
}

TEST(GeneralPractice, IsErasedOnlyOnASecondAnswerThatNamesIt)
{
    Walk::firstDay("general", [](Walk& walk) {
        walk.addPatient("8001011238", "Novák Jan");
        walk.closeCard();
        walk.addPatient("8553121236", "Bílá Eva");
        walk.closeCard();
    });
    Walk walk("general", QDate(2025, 4, 5));
    Driver& ui = walk.ui;
    // Every pad of the menu bar opens by a key of its own.
    QSet<QKeySequence> keys;
    for (const QAction* pad : oApp.mainWindow->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(pad->text());
        EXPECT_FALSE(key.isEmpty() || keys.contains(key)) << pad->text().toStdString();
        keys << key;
    }
    walk.program.leavePractice();
    const auto askToErase = [&] {
        ui.press("Supersprávce");
        ui.type("txtHeslo", Program::kPassword);
        ui.press("OK");
        ui.press("Zrušit");
        ui.check("Zibchkall");
        ui.press("OK");
        EXPECT_THAT(ui.windowText(),
                    HasText("Opravdu chcete vymazat „Ordinace“ (pacientů v kartotéce: 2) se všemi daty?"));
    };
    // A mere Enter keeps it.
    askToErase();
    ui.key(Qt::Key_Return);
    ui.press("Konec");
    walk.enterPractice();
    walk.program.leavePractice();

    askToErase();
    ui.answer("Vymazání nelze vzít zpět.", "Ano");
    ui.waitUntil([&] { return ui.has("Konec"); });
    ui.press("Konec");
    EXPECT_THAT(ui.windowText(), HasText("Zatím tu není žádná ordinace."));
    walk.program.quit();
}

} // namespace
} // namespace zepir
