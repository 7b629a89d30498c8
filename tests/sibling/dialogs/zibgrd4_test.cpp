#include "framework/context/settings.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/clock.h"
#include "sibling/dialogs/zibgrd4.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

#include <QTableView>

namespace zepir {
namespace {

const TableDef kInvoices{"faktury",
                         {{"doklad", FieldType::Character, 10},
                          {"Zaplaceno", FieldType::Logical},
                          {"Dobropis", FieldType::Logical},
                          {"pobocka", FieldType::Numeric, 3},
                          {"kcs", FieldType::Numeric, 14, 2},
                          {"Splatnost", FieldType::Date}}};

class LookupGrid : public testing::Test {
protected:
    LookupGrid() { firconfig.nZibPobocka.set(3); }

    Record invoice(bool paid, bool creditNote, int branch, int dueInDays) const
    {
        Record row(kInvoices);
        row.set("Zaplaceno", paid)
            .set("Dobropis", creditNote)
            .set("pobocka", branch)
            .set("Splatnost", Clock::today().addDays(dueInDays));
        return row;
    }

    Station station;
};

TEST_F(LookupGrid, IssuedInvoicesShowWhatIsUnpaidOverdueOrOfAnotherBranch)
{
    const sibling::LookupColours colours = sibling::lookupColours("poh1", kInvoices);
    ASSERT_TRUE(colours.text && colours.background && colours.columns.contains(5));
    struct Case {
        Record row;
        QColor text, background, dueDate;
    };
    const QColor none;
    const Case cases[] = {
        {invoice(true, false, 3, -5), none, none, none},
        {invoice(false, false, 3, -5), QColor(255, 0, 0), none, QColor(255, 220, 220)},
        {invoice(false, false, 3, 0), QColor(255, 0, 0), none, none},
        {invoice(true, true, 3, -5), none, QColor(220, 220, 220), QColor(220, 220, 220)},
        {invoice(true, true, 0, 5), none, QColor(200, 200, 255), QColor(200, 200, 255)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colours.text(c.row), c.text);
        EXPECT_EQ(colours.background(c.row), c.background);
        EXPECT_EQ(colours.columns.at(5)(c.row), c.dueDate);
    }
}

TEST_F(LookupGrid, TheBranchTintNeedsABranchAndOtherFormsGetNoColours)
{
    const sibling::LookupColours series = sibling::lookupColours("CISDOKL", kInvoices);
    ASSERT_TRUE(series.background);
    EXPECT_EQ(series.background(invoice(true, false, 3, 0)), QColor(Qt::white));
    EXPECT_EQ(series.background(invoice(true, false, 1, 0)), QColor(200, 200, 255));
    const TableDef withoutBranch{"rady", {{"druh", FieldType::Character, 5}}};
    EXPECT_FALSE(sibling::lookupColours("CISDOKL", withoutBranch).background);
    for (const char* uncoloured : {"ZAK1", "UCTOSN", "NEZNAMY"}) {
        const sibling::LookupColours colours = sibling::lookupColours(uncoloured, kInvoices);
        EXPECT_FALSE(colours.text || colours.background || !colours.columns.empty()) << uncoloured;
    }
}

TEST_F(LookupGrid, AReceivableOfASeriesMissingFromTheListIsNotTakenForAnotherBranch)
{
    const TableDef receivables{
        "pohledavky",
        {{"druh", FieldType::Character, 5}, {"Zaplaceno", FieldType::Logical}, {"Zrusena", FieldType::Logical}}};
    const sibling::LookupColours colours = sibling::lookupColours("POH3", receivables);
    ASSERT_TRUE(colours.background);
    Record row(receivables);
    row.set("druh", "ZZ");
    EXPECT_EQ(colours.background(row), QColor());
    row.set("Zrusena", true);
    EXPECT_EQ(colours.background(row), QColor(220, 220, 255));
}

TEST_F(LookupGrid, TheGridColoursItsRowsAndTheDueDateColumn)
{
    Cursor rows = Cursor::temporary(kInvoices);
    rows.append(invoice(false, false, 3, -1).set("doklad", "250001"));
    rows.append(invoice(true, false, 3, 5).set("doklad", "250002"));
    rows.first();
    Driver ui;
    dlgwiz dialog("dlgped", "Vydané faktury");
    zibgrd& grid = dialog.body().fill(new zibgrd(dialog, rows));
    for (const char* field : {"doklad", "Zaplaceno", "Dobropis", "pobocka", "Splatnost"})
        grid.column(QString(field));
    sibling::zibgrd4(grid, "POH1");
    ui.show(dialog);
    ui.picture("zibgrd4");
    const QAbstractItemModel& model = *grid.view().model();
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model.data(model.index(0, 4), Qt::BackgroundRole).value<QColor>(), QColor(255, 220, 220));
    EXPECT_NE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    ui.press("Storno");
}

TEST_F(LookupGrid, StockCardsKeepTheTextOfTheirEighthColumnAndSeriesShowTheirBranchAndLength)
{
    TableDef cards{"karty", {{"BarvaT", FieldType::Logical}, {"BarvaTn", FieldType::Integer}}};
    for (int number = 3; number <= 8; ++number)
        cards.fields.push_back({QString("pole%1").arg(number), FieldType::Character, 5});
    Cursor stock = Cursor::temporary(cards);
    stock.append(Record(cards).set("BarvaT", true).set("BarvaTn", settingOfColour(QColor(0, 0, 200))));
    stock.first();
    TableDef series{"rady",
                    {{"kod", FieldType::Character, 5},
                     {"nazev", FieldType::Character, 20},
                     {"poznamka", FieldType::Character, 20},
                     {"pocet", FieldType::Character, 5},
                     {"pobocka", FieldType::Numeric, 3},
                     {"delcitac", FieldType::Numeric, 2}}};
    for (int part = 1; part <= 6; ++part)
        series.fields.push_back({QString("delka%1").arg(part), FieldType::Numeric, 2});
    Cursor rady = Cursor::temporary(series);
    rady.append(Record(series).set("kod", "PR").set("pobocka", 1).set("delcitac", 5).set("delka1", 2).set("delka6", 1));
    rady.first();

    Driver ui;
    dlgwiz dialog("dlgped", "Skladové karty");
    zibgrd& cardGrid = dialog.body().fill(new zibgrd(dialog, stock));
    for (const FieldDef& field : cards.fields)
        cardGrid.column(field.name);
    sibling::zibgrd4(cardGrid, "SKLKARTA");
    zibgrd& seriesGrid = dialog.body().fill(new zibgrd(dialog, rady, "zibgrd2"));
    for (const FieldDef& field : series.fields)
        seriesGrid.column(field.name);
    seriesGrid.setShown(*seriesGrid.columns()[2], false);
    seriesGrid.setShown(*seriesGrid.columns()[3], false);
    sibling::zibgrd4(seriesGrid, "cissklrad");
    ui.show(dialog);
    ui.picture("zibgrd4_karty_rady");

    const QAbstractItemModel& cardCells = *cardGrid.view().model();
    EXPECT_EQ(cardCells.data(cardCells.index(0, 6), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 200));
    EXPECT_FALSE(cardCells.data(cardCells.index(0, 7), Qt::ForegroundRole).value<QColor>().isValid())
        << "the eighth column keeps the plain text";

    const QAbstractItemModel& seriesCells = *seriesGrid.view().model();
    EXPECT_TRUE(seriesGrid.isShown(*seriesGrid.columns()[2]));
    EXPECT_TRUE(seriesGrid.isShown(*seriesGrid.columns()[3]));
    EXPECT_EQ(seriesCells.data(seriesCells.index(0, 2), Qt::DisplayRole).toString().trimmed(), "1");
    EXPECT_EQ(seriesCells.data(seriesCells.index(0, 3), Qt::DisplayRole).toString().trimmed(), "8");
    EXPECT_EQ(seriesCells.data(seriesCells.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(200, 200, 255))
        << "branch 1 is not the firm's 3";
    EXPECT_FALSE(sibling::lookupColours("SKLMK", cards).columnText.contains(8)) << "only the stock cards keep it";
    ui.press("Storno");
}

} // namespace
} // namespace zepir
