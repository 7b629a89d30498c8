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
};

Numbers numbersIn(const QString& folder)
{
    Numbers numbers;
    const QString path = withSlash(batchFolderPath()) + "SPRAVCE/" + folder;
    for (const ReadRecord& record : readKdavka(readFile(path + "/KDAVKA.111").orThrow())) {
        if (!record["Číslo dávky"].isEmpty())
            numbers.batches << record["Číslo dávky"].trimmed().toLongLong();
    }
    for (const ReadRecord& record : readFdavka(readFile(path + "/FDAVKA.111").orThrow())) {
        if (!record["Číslo dávky"].isEmpty())
            numbers.batches << record["Číslo dávky"].trimmed().toLongLong();
        if (!record["Číslo faktury"].isEmpty())
            numbers.invoices << record["Číslo faktury"].trimmed().toLongLong();
    }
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

TEST(RestoredPractice, IsAskedForArchivedFirstAndHandsOutNoBatchOrInvoiceNumberAgain)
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
    Driver& ui = walk.ui;
    billMarch(walk);
    const Numbers first = numbersIn("D_2025_03_P");
    ASSERT_THAT(first.batches, Not(IsEmpty()));
    ASSERT_THAT(first.invoices, Not(IsEmpty()));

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

    // The batch of the morning is gone from the overview, and kept in the archive of the replaced data.
    EXPECT_EQ(oApp.database->rows<DAVKY>().count(), 0);
    const QStringList kept = listFiles(backups, "PRED_OBNOVOU_20250405_*.ZIP");
    ASSERT_EQ(kept.size(), 1);
    const auto replaced = ZipReader::open(backups + kept.first());
    ASSERT_TRUE(replaced);
    EXPECT_THAT(replaced->entries(), AllOf(Contains("zepir.dbc"), Contains(HasText("D_2025_03_P/KDAVKA.111"))));

    // Billed again, the month goes into a folder of its own, under numbers that the first files do not hold.
    billMarch(walk);
    const Numbers second = numbersIn("D_2025_03_P_2");
    const qint64 lastBatch = *std::ranges::max_element(first.batches);
    const qint64 lastInvoice = *std::ranges::max_element(first.invoices);
    EXPECT_THAT(second.batches, Each(Gt(lastBatch)));
    EXPECT_THAT(second.invoices, AllOf(Not(IsEmpty()), Each(Gt(lastInvoice))));
}

} // namespace
} // namespace zepir
