#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/zibgrd3.h"
#include "grid_fixture.h"

#include <QLineEdit>

namespace zepir {
namespace {

TEST(OlderGrid, MarksTheSortedHeaderByADarkerShadeOfItsContainer)
{
    const struct {
        int colour;
        bool descending;
        QColor marked;
    } cases[] = {
        {0xFFFFFF, false, QColor(170, 170, 170)}, {0xFFFFFF, true, QColor(191, 170, 170)},
        {0x0000FF, true, QColor(191, 0, 0)},      {0xFF0000, false, QColor(0, 0, 170)},
        {0, false, QColor(128, 128, 128)},        {0, true, QColor(192, 128, 128)},
        {-1, false, QColor(128, 128, 128)},       {0x1000000, true, QColor(192, 128, 128)},
    };
    for (const auto& test : cases)
        EXPECT_EQ(vybbackcolor(test.colour, test.descending), test.marked) << test.colour << test.descending;
    EXPECT_EQ(vybbackcolor(QColor(255, 255, 255), false), QColor(170, 170, 170));
}

class OlderForm : public zibform {
public:
    explicit OlderForm(Cursor& cursor) : zibform("dlgLide", "Lidé"), grid(addGrid3(body(), cursor, "grdLide"))
    {
        grid.column("jmeno");
        grid.column("Cena", "cena").editor();
        grid.onMove([this] { ++moves; });
        resize(480, 300);
    }

    zibgrd3& grid;
    int moves = 0;
};

using OlderGridTest = Grid;

TEST_F(OlderGridTest, SortsOnlyWhenTheFormAsksAndAskingAgainRemovesTheOrder)
{
    add({"Novák", "Bárta", "Černý"});
    auto& form = ui.open<OlderForm>(table);
    ui.start([&] { form.grid.view().horizontalHeader()->sectionClicked(0); });
    EXPECT_FALSE(table.order());

    ui.start([&] { form.grid.setrid("Column1", "jmeno"); });
    EXPECT_EQ(ui.items("grdLide"), QStringList({"Bárta", "Černý", "Novák"}));
    EXPECT_EQ(form.grid.sortedColumn(), form.grid.findColumn("jmeno"));
    EXPECT_EQ(form.moves, 1);

    // Descending keeps the tag; the plain request for the present tag then drops it, whatever its direction.
    ui.start([&] { form.grid.setrid("jmeno", "JMENO", true); });
    EXPECT_EQ(ui.items("grdLide"), QStringList({"Novák", "Černý", "Bárta"}));
    ui.start([&] { form.grid.setrid("jmeno", "jmeno"); });
    EXPECT_FALSE(table.order());
    EXPECT_EQ(form.grid.sortedColumn(), nullptr);
    EXPECT_EQ(ui.items("grdLide"), QStringList({"Novák", "Bárta", "Černý"}));
    EXPECT_EQ(form.moves, 3);
    ui.picture("older_grid");
}

TEST_F(OlderGridTest, TakesNoInputUntilTheFormMakesItEditable)
{
    add({"Novák"});
    auto& form = ui.open<OlderForm>(table);
    ui.start([&] { form.grid.focusColumn(*form.grid.findColumn("cena")); });
    ui.keys("99");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(table.get<Decimal>("cena"), "12.5"_d);

    form.grid.editable();
    ui.start([&] { form.grid.focusColumn(*form.grid.findColumn("cena")); });
    ui.keys("99");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(table.get<Decimal>("cena"), "99"_d);
}

} // namespace
} // namespace zepir
