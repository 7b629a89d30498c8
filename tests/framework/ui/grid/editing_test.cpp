#include "grid_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace zepir {
namespace {

class LinesForm : public ListForm {
public:
    explicit LinesForm(Cursor& cursor) : ListForm(cursor)
    {
        grid.editableIf([this] { return editing; });
        grid.findColumn("kod")->editor().required("Zadejte kód!").onChange([this] { ++changes; }).picker([] {});
        grid.findColumn("cena")->editor().aplLostFocus([this] { ++leavings; });
        grid.column("aktiv").tickable();
        body().field("Pod seznamem", below);
    }

    bool editing = true;
    int changes = 0;
    int leavings = 0;
    QString below;
};

TEST_F(Grid, EnterWalksThroughTheEditableCells)
{
    add({"Adam", "Bára"});
    auto& form = ui.open<LinesForm>(table);
    ui.start([&] { form.grid.focusColumn(*form.grid.findColumn("kod")); });
    for (const char* text : {"A1", "7,5", "B2", "8"}) {
        ui.keys(text);
        ui.picture("grid_editing");
        ui.key(Qt::Key_Return);
    }

    EXPECT_EQ(table.recordAt(1)->get<QString>("kod"), "A1");
    EXPECT_EQ(table.recordAt(2)->get<QString>("kod"), "B2");
    EXPECT_EQ(table.rows().sum("cena"), "15.5"_d);
    EXPECT_EQ(form.changes, 2);
    EXPECT_EQ(form.leavings, 2);
    EXPECT_TRUE(ui.hasFocus("Pod seznamem"));
}

TEST_F(Grid, ARefusedValueKeepsItsRow)
{
    add({"Adam", "Bára"});
    auto& form = ui.open<LinesForm>(table);
    ui.choose("zibgrd1", "001");
    ui.key(Qt::Key_Delete);
    ui.key(Qt::Key_Down);
    ui.answer("Zadejte kód!");
    ui.choose("zibgrd1", "Bára");
    ui.answer("Zadejte kód!");
    EXPECT_EQ(current(), "Adam");

    ui.keys("X");
    ui.key(Qt::Key_Down);
    ui.keys("Y");
    ui.start([&] { EXPECT_TRUE(form.commit()); });
    EXPECT_EQ(table.recordAt(1)->get<QString>("kod"), "X");
    EXPECT_EQ(table.recordAt(2)->get<QString>("kod"), "Y");
}

TEST_F(Grid, TypingNeverLandsInAnotherRowOrInABrowsedList)
{
    add({"Adam", "Bára"});
    auto& form = ui.open<LinesForm>(table);
    ui.choose("zibgrd1", "001");
    ui.keys("X");
    ui.start([&] {
        table.next();
        form.refresh();
        EXPECT_TRUE(form.commit());
    });
    EXPECT_EQ(table.get<QString>("kod"), "002");

    ui.start([&] {
        form.editing = false;
        form.refresh();
    });
    ui.keys("Z ");
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    EXPECT_FALSE(table.get<bool>("aktiv"));
}

} // namespace
} // namespace zepir
