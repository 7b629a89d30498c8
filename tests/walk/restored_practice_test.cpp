#include "walk/walk.h"

#include "framework/context/aplikace.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/zip/zip_reader.h"
#include "practice/billing/format/file_reader.h"
#include "practice/core/settings.h"
#include "tables/davky.h"
#include "tables/labucty.h"
#include "tables/platby.h"
#include "tables/poklad.h"
#include "tables/ucty.h"

namespace zepir {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Gt;
using testing::IsEmpty;
using testing::Not;

/// The numbers that a run's files for insurer 111 carry, in the folder of the period that it wrote.
struct Numbers {
    QList<qint64> batches;
    QList<qint64> invoices;
    QList<qint64> documents;
};

Numbers numbersIn(const QString& folder)
{
    Numbers numbers;
    const QString path = withSlash(batchFolderPath()) + "SPRAVCE/" + folder;
    for (const ReadRecord& record : readKdavka(readFile(path + "/KDAVKA.111").orThrow())) {
        if (!record["Číslo dávky"].isEmpty())
            numbers.batches << record["Číslo dávky"].trimmed().toLongLong();
        if (!record["Číslo dokladu"].isEmpty())
            numbers.documents << record["Číslo dokladu"].trimmed().toLongLong();
    }
    for (const ReadRecord& record : readFdavka(readFile(path + "/FDAVKA.111").orThrow())) {
        if (!record["Číslo dávky"].isEmpty())
            numbers.batches << record["Číslo dávky"].trimmed().toLongLong();
        if (!record["Číslo faktury"].isEmpty())
            numbers.invoices << record["Číslo faktury"].trimmed().toLongLong();
    }
    return numbers;
}

QStringList numbersOf(const auto& accounts)
{
    QStringList numbers;
    for (const auto& account : accounts)
        numbers << account[UCTY::hciv];
    return numbers;
}

void billMarch(Walk& walk)
{
    walk.ui.menu("Dávky|Vytvoření dávky...");
    walk.ui.answer("Vytvoření souboru dávek");
    walk.ui.check("chkKapAno", false);
    walk.confirm({"Obsah souboru dávek", "Dávka ambulantních účtů", "Rekapitulace ambulantních účtů",
                  "Vytvoření faktur", "Faktury nebudou úplné", "byly úspěšně vytvořeny"});
}

/// Puts back the backup of 5 April 2025 and enters the practice again.
void restoreTheMorning(Walk& walk)
{
    Driver& ui = walk.ui;
    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    ui.choose("zalohy", "05.04.2025");
    ui.press("OK");
    const QString backups = withSlash(oApp.sys_datapath1) + "ZALOHY/";
    EXPECT_THAT(ui.windowText(),
                AllOf(HasText("Data firmy \"Ordinace\" budou nahrazena bezpečnostní kopií ze dne 05.04.2025"),
                      HasText("bude ztraceno"), HasText("archivována do souboru " + backups + "PRED_OBNOVOU_")));
    ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    ui.answer("Pokračujte přihlášením do obnovené firmy.");
    walk.enterPractice();
}

TEST(RestoredPractice, IsAskedForArchivedFirstAndBillsNoHandedOverAccountOrNumberAgain)
{
    Walk::firstDay("general", [](Walk& walk) {
        walk.introducePractice();
        walk.setPointValue("111", "1,10");
        walk.addRecord("Číselníky|Sazebník výkonů", {{"txtKod", "09543"}, {"Název", "Vyšetření"}, {"Body", "200"}});
        walk.addPatient("8001011238", "Novák Jan");
        walk.writeProcedure("09543");
        walk.closeCard();
    });
    // The morning's backup holds the month unbilled; the month is billed after it.
    Walk walk("general", QDate(2025, 4, 5));
    // An account of March opened after the backup, which the batch hands over under its number.
    walk.addPatient("8553121236", "Bílá Eva");
    walk.writeProcedure("09543", {{"vdat", "12.3.2025"}});
    walk.editAccount({{"hdat", "12.3.2025"}});
    walk.closeCard();
    billMarch(walk);
    const Numbers first = numbersIn("D_2025_03_P");
    ASSERT_THAT(first.batches, Not(IsEmpty()));
    ASSERT_THAT(first.invoices, Not(IsEmpty()));
    ASSERT_EQ(first.documents.size(), 2);

    restoreTheMorning(walk);
    const QString backups = withSlash(oApp.sys_datapath1) + "ZALOHY/";

    // The batch of the morning is gone from the overview, and kept in the archive of the replaced data.
    EXPECT_EQ(oApp.database->rows<DAVKY>().count(), 0);
    const QStringList kept = listFiles(backups, "PRED_OBNOVOU_20250405_*.ZIP");
    ASSERT_EQ(kept.size(), 1);
    const auto replaced = ZipReader::open(backups + kept.first());
    ASSERT_TRUE(replaced);
    EXPECT_THAT(replaced->entries(), AllOf(Contains("zepir.dbc"), Contains(HasText("D_2025_03_P/KDAVKA.111"))));

    // The restored rows know nothing of the batch, but its file is what the insurer holds: the month's account stays
    // out of a second original batch. An account written after the restore is billed, into a folder of its own and
    // under numbers that the first files do not hold.
    const QStringList before = numbersOf(oApp.database->rows<UCTY>());
    walk.addPatient("8553121236", "Bílá Eva");
    walk.writeProcedure("09543", {{"vdat", "12.3.2025"}});
    walk.editAccount({{"hdat", "12.3.2025"}});
    walk.closeCard();
    QStringList opened = numbersOf(oApp.database->rows<UCTY>());
    opened.removeIf([&](const QString& number) { return before.contains(number); });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_THAT(first.documents, Each(testing::Lt(opened.first().toLongLong())));

    Driver& ui = walk.ui;
    ui.menu("Dávky|Vytvoření dávky...");
    ui.answer("Vytvoření souboru dávek");
    ui.check("chkKapAno", false);
    walk.confirm({"Obsah souboru dávek", "Dávka ambulantních účtů"});
    EXPECT_THAT(ui.windowText(), AllOf(HasText("Účet 0000002 (Novák Jan): dávka č. "),
                                       HasText("D_2025_03_P/KDAVKA.111 (v Přehledu vytvořených dávek chybí)"),
                                       Not(HasText("Bílá Eva"))));
    ui.answer("Přejete si vytvořit dávku bez nich?", "OK");
    walk.confirm(
        {"Rekapitulace ambulantních účtů", "Vytvoření faktur", "Faktury nebudou úplné", "byly úspěšně vytvořeny"});
    const Numbers second = numbersIn("D_2025_03_P_2");
    EXPECT_EQ(second.documents, QList<qint64>{opened.first().toLongLong()});
    const qint64 lastBatch = *std::ranges::max_element(first.batches);
    const qint64 lastInvoice = *std::ranges::max_element(first.invoices);
    EXPECT_THAT(second.batches, Each(Gt(lastBatch)));
    EXPECT_THAT(second.invoices, AllOf(Not(IsEmpty()), Each(Gt(lastInvoice))));
    EXPECT_EQ((*oApp.database->matching(UCTY::hciv, "0000002").first())[UCTY::hukl], "");
}

/// The numbers that the labels, the paid-treatment sheets and the cash receipts hold.
struct Papers {
    QList<qint64> labels;
    QList<qint64> sheets;
    QList<qint64> receipts;
};

Papers papersIssued()
{
    Papers papers;
    for (const auto& label : oApp.database->rows<LABUCTY>())
        papers.labels << label[LABUCTY::hciv].toLongLong();
    for (const auto& sheet : oApp.database->rows<PLATBY>())
        papers.sheets << sheet[PLATBY::cislo].toLongLong();
    for (const auto& receipt : oApp.database->rows<POKLAD>())
        papers.receipts << receipt[POKLAD::doklad].toLongLong();
    return papers;
}

/// A label for the laboratory, and a sheet of a paid treatment that is paid in cash at once.
void issuePapers(Walk& walk)
{
    Driver& ui = walk.ui;
    ui.menu("Laboratoř|Laboratorní štítky");
    ui.press("pridejh");
    walk.fill({{"rod_cis", "7509220004"}, {"laborator", "01"}});
    ui.press("uloz");
    ui.closeWindow();

    ui.menu("Faktury|Evidence placených ošetření");
    ui.press("pridejh");
    walk.fill({{"txtHrod", "7509220004"}, {"txtJmeno", "Černý Petr"}});
    ui.press("cmdNovyVykon");
    ui.enter("vkod", "B300");
    ui.choose("opgVarianta", "1 - ");
    ui.press("OK");
    ui.press("uloz");
    ui.press("txtHrod");
    ui.press("cmdZaplatit");
    ui.press("OK");
    EXPECT_THAT(walk.print("paragon"), HasText("300"));
    ui.press("fkonec");
}

TEST(RestoredPractice, HandsOutNoLabelSheetOrReceiptNumberAgain)
{
    Walk::firstDay("dental", [](Walk& walk) {
        walk.introducePractice();
        walk.addPatient("7509220004", "Černý Petr");
        walk.closeCard();
        walk.addRecord("Obsluha|Laboratoře", {{"Kód laboratoře", "01"}, {"Název", "Zubní laboratoř Křišťál"}});
        walk.addRecord("Obsluha|Ceník placených výkonů", {{"txtKod", "B300"}, {"naz", "Bělení zubů"}, {"pma1", "300"}});
    });
    // The label went to the laboratory and the receipt to the patient after the morning's backup.
    Walk walk("dental", QDate(2025, 4, 5));
    issuePapers(walk);
    const Papers first = papersIssued();
    ASSERT_EQ(first.labels.size(), 1);
    ASSERT_EQ(first.sheets.size(), 1);
    ASSERT_EQ(first.receipts.size(), 1);

    restoreTheMorning(walk);
    EXPECT_THAT(papersIssued().receipts, IsEmpty());
    issuePapers(walk);
    const Papers second = papersIssued();
    EXPECT_THAT(second.labels, AllOf(Not(IsEmpty()), Each(Gt(first.labels.first()))));
    EXPECT_THAT(second.sheets, AllOf(Not(IsEmpty()), Each(Gt(first.sheets.first()))));
    EXPECT_THAT(second.receipts, AllOf(Not(IsEmpty()), Each(Gt(first.receipts.first()))));
}

} // namespace
} // namespace zepir
