#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/zibgrd3.h"
#include "grid_fixture.h"

#include "platform/expr/expr.h"
#include "platform/table/database.h"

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

TEST_F(OlderGridTest, KeepsItsRowWhenAnotherStationTakesItOutOfTheFilter)
{
    const QString path = folder.path() + "/lide.db";
    const Database here = Database::create(path, {people()}).orThrow();
    const Database there = Database::open(path).orThrow();
    Cursor rows = here.cursor("LIDE");
    for (int id = 1; id <= 3; ++id)
        here.append(rows.blank().set("id", id).set("jmeno", QString("Jméno %1").arg(id)).set("kod", "A"));
    rows.setBuffering(Buffering::OptimisticTable);
    ASSERT_OK(rows.setFilter(Expr::field("kod") == "A"));
    ASSERT_TRUE(rows.locate(rows.rows().where(Expr::field("id") == 2)));
    auto& form = ui.open<OlderForm>(rows);
    form.grid.editable();
    ui.start([&] { form.grid.focusColumn(*form.grid.findColumn("cena")); });
    ui.keys("7");
    ASSERT_EQ(rows.get<int>("id"), 2);

    // Meanwhile the second row stops meeting the filter.
    there.update(there.rows("LIDE").where(Expr::field("id") == 2).first()->set("kod", "B"));
    ui.key(Qt::Key_Down);
    EXPECT_EQ(rows.get<int>("id"), 3);
    EXPECT_EQ(rows.recordAt(2)->get<Decimal>("cena"), 7);
    ASSERT_OK(rows.save());
    EXPECT_EQ(there.rows("LIDE").where(Expr::field("id") == 2).first()->get<Decimal>("cena"), 7);
    EXPECT_EQ(there.rows("LIDE").where(Expr::field("id") == 2).first()->get<QString>("kod"), "B");
}

} // namespace
} // namespace zepir
