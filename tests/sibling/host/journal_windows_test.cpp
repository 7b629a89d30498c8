#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/cisdokl.h"
#include "tables/uct1.h"
#include "tables/uct10.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"
#include "tables/uct8r.h"

#include <QTableView>

namespace zepir::sibling {
namespace {

/// The firm's sample posted, as a bookkeeper finds it.
class JournalWindows : public SeededHost {
protected:
    explicit JournalWindows(const char* firm = kDoubleEntryFirm) : SeededHost(firm, SeedPosting::Posted) {}

    /// The rows of the grid as they are shown, their cells joined by blanks.
    QStringList shown(const QString& grid)
    {
        const auto& view = dynamic_cast<const QTableView&>(ui.widget(grid));
        QStringList rows;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < view.model()->columnCount(); ++column)
                cells << view.model()->index(row, column).data().toString().trimmed();
            rows << cells.join(' ').trimmed();
        }
        return rows;
    }
};

/// The captions, without their access keys, of the rows of the main menu's Doklady.
QStringList documentRows()
{
    QStringList rows;
    for (const QAction* pad : oApp.mainWindow->menuBar()->actions()) {
        if (!pad->menu() || QString(pad->text()).remove('&') != "Doklady")
            continue;
        for (const QAction* row : pad->menu()->actions())
            rows << QString(row->text()).remove('&');
    }
    return rows;
}

class TaxRecordsJournalWindows : public JournalWindows {
protected:
    TaxRecordsJournalWindows() : JournalWindows(kTaxRecordsFirm) {}
};

TEST_F(JournalWindows, TheJournalShowsEachDocumentWithItsLinesAndTheAccountsTheirTotals)
{
    const Record issue = *oApp.database->rows("SKLPOH").matching("doklad", "V250001").first();
    const RecordOf<UCT2> posted = *oApp.database->find(UCT2::id, issue.get<int>("id_denik"));
    ui.menu("Doklady|Účetní deník");
    // The issue stands last, below what the list reads at first.
    ui.key(Qt::Key_End, Qt::ControlModifier);
    ui.choose("zibgrd1", "V250001");
    EXPECT_EQ(ui.text("Obsah"), posted[UCT2::obsah].trimmed());
    ui.page("Řádky");
    QStringList expected;
    for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, posted[UCT2::id]))
        expected << line[UCT2R::md].trimmed() + " " + line[UCT2R::d].trimmed() + " " + line[UCT2R::kcs].toCzech(2) +
                        " " + line[UCT2R::text].trimmed();
    ui.picture("host_journal_lines");
    EXPECT_EQ(shown("zibgrd2"), expected);
    EXPECT_EQ(expected.size(), 1);
    // Nothing is typed into a journal.
    ui.press("zmena");
    ui.answer("Deník se mění zaúčtováním dokladů a na jejich záložce Zaúčtování.");
    ui.closeWindow();

    // Each account's totals as the posting keeps them, the thousands apart: the cash account holds the two cash
    // receipts of the desk, and the payroll none.
    ui.menu("Doklady|Soubor účtů");
    const RecordOf<UCT1> cash = *oApp.database->rows<UCT1>().matching(UCT1::ucet, "211000").first();
    ui.picture("host_account_totals");
    EXPECT_EQ(cash[UCT1::mdkon], Decimal(2420));
    EXPECT_THAT(shown("zibgrd1"), testing::Contains(QString("211000  0,00 0,00 2 420,00 0,00 2 420,00")));
    EXPECT_THAT(shown("zibgrd1"), testing::Contains(QString("504000  0,00 0,00 356,00 0,00 356,00")));
    ui.closeWindow();
}

TEST_F(JournalWindows, EachKindOfFirmIsOfferedTheJournalsOfItsBooks)
{
    const QStringList rows = documentRows();
    EXPECT_THAT(rows, testing::IsSupersetOf({QString("Účetní deník"), QString("Soubor účtů")}));
    EXPECT_FALSE(rows.contains("Peněžní deník"));
    EXPECT_FALSE(rows.contains("Přehled příjmů a výdajů"));
}

TEST_F(TaxRecordsJournalWindows, EachKindOfFirmIsOfferedTheJournalsOfItsBooks)
{
    const QStringList rows = documentRows();
    EXPECT_THAT(rows, testing::IsSupersetOf({QString("Peněžní deník"), QString("Přehled příjmů a výdajů")}));
    EXPECT_FALSE(rows.contains("Účetní deník"));
    EXPECT_FALSE(rows.contains("Soubor účtů"));
}

TEST_F(TaxRecordsJournalWindows, TheMoneyJournalShowsEachEntryInItsColumnAndTheColumnsTheirTotals)
{
    // An internal document of expenses: its base and its VAT both paid out.
    ui.menu("Doklady|Peněžní deník");
    ui.choose("zibgrd1", "250016");
    EXPECT_EQ(ui.text("Obsah"), "Interní doklady");
    ui.page("Řádky");
    ui.picture("host_money_journal_lines");
    EXPECT_EQ(shown("zibgrd2"), QStringList({"V03 V 1 000,0000 Základ (21.0% DPH)", "V90 V 210,0000 DPH (21.0%)"}));
    ui.closeWindow();

    // Each column's total is what its lines hold.
    ui.menu("Doklady|Přehled příjmů a výdajů");
    for (const RecordOf<UCT10>& column : oApp.database->rows<UCT10>()) {
        Decimal lines;
        for (const RecordOf<UCT8R>& line :
             oApp.database->rows<UCT8R>().matching(UCT8R::sloupec, column[UCT10::sloupec]))
            lines += line[UCT8R::kcs];
        EXPECT_EQ(column[UCT10::slkon], lines) << column[UCT10::sloupec];
    }
    ui.picture("host_column_totals");
    EXPECT_THAT(shown("zibgrd1"), testing::Contains(QString("V90  420,00 630,00")));
    ui.closeWindow();
}

TEST_F(TaxRecordsJournalWindows, ASetOffFilesWhatItSettlesOnTheSideOfEachDocumentItNames)
{
    // A set-off of the sample's issued invoice against its received one, by a series tied to both.
    for (Record series : oApp.database->rows<CISDOKL>().matching(CISDOKL::druh, "ZT"))
        oApp.database->update(series.set("pohlzav", "A").set("sloupec", ""));
    fconfig.lZibAutoZapoc.set(true);
    const Record issued = *oApp.database->rows("POH1").matching("druh", "FV").first();
    const Record received = *oApp.database->rows("ZAV1").first();
    ui.menu("Doklady|Zápočty");
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    ui.enter("txtDoklad", "ZT250601");
    ui.enter("txtZaplaceno", "15.05.2025");
    ui.page("Položky");
    for (const Record& settled : {issued, received}) {
        typeSetOffLine(ui, settled.get<QString>("doklad").trimmed(),
                       "Zápočet " + settled.get<QString>("doklad").trimmed(), "1210");
    }
    ui.press("uloz");
    ui.closeWindow();

    // The receivable is a receipt and the payable an expense, each in the columns of its invoice.
    ui.menu("Doklady|Peněžní deník");
    ui.choose("zibgrd1", "ZT250601");
    ui.page("Řádky");
    EXPECT_EQ(shown("zibgrd2"),
              QStringList({"P01 P 1 000,0000 Základ (21.0% DPH)", "V02 V 1 000,0000 Základ (21.0% DPH)",
                           "P90 P 210,0000 DPH (21.0%)", "V90 V 210,0000 DPH (21.0%)"}));
    ui.closeWindow();
    for (const Record& settled : {issued, received}) {
        const Record entry = *oApp.database->rows("UCT9").matching("id", settled.get<int>("id_denik")).first();
        EXPECT_EQ(entry.get<Decimal>("real_kcs"), Decimal(1210)) << settled.definition().name;
    }

    // A line that names no receivable or payable settles nothing: the save refuses it and says why.
    ui.menu("Doklady|Zápočty");
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    ui.enter("txtDoklad", "ZT250602");
    ui.enter("txtZaplaceno", "16.05.2025");
    ui.page("Položky");
    typeSetOffLine(ui, "999999", "Zápočet bez faktury", "300");
    ui.press("uloz");
    ui.answer("Položka zápočtu na částku 300,00 Kč neuvádí žádnou pohledávku ani závazek.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("ZAPOC1").matching("doklad", "ZT250602").exists());

    // The sample's set-off, of a series tied to neither, is a receipt: the side of its column.
    const Record sample = *oApp.database->rows("ZAPOC1").matching("druh", "ZT").first();
    const Record filed = *oApp.database->rows("UCT8").matching("id", sample.get<int>("id_denik")).first();
    EXPECT_EQ(filed.get<QString>("pv").trimmed(), "P");
    for (const Record& line : oApp.database->rows("UCT8R").matching("id_hlava", filed.get<int>("id")))
        EXPECT_EQ(line.get<QString>("sloupec").trimmed() + line.get<QString>("pv").trimmed(), "P02P");

    // Each column's total is what its lines hold.
    ui.menu("Doklady|Přehled příjmů a výdajů");
    for (const RecordOf<UCT10>& column : oApp.database->rows<UCT10>())
        EXPECT_EQ(column[UCT10::slkon],
                  oApp.database->rows("UCT8R").matching("sloupec", column[UCT10::sloupec]).sum("kcs"))
            << column[UCT10::sloupec];
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
