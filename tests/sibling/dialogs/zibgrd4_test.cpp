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

} // namespace
} // namespace zepir
