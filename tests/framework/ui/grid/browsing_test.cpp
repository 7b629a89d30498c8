#include "framework/ui/grid/row_window.h"
#include "grid_fixture.h"
#include "platform/expr/expr.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>

namespace zepir {
namespace {

TEST_F(Grid, TheWindowIsAlwaysASliceOfTheList)
{
    addNumbered(23);
    QRandomGenerator random(7);
    for (const int length : {0, 1, 5, 6, 7, 23}) {
        const Rows rows = table.rows().where(Expr::field("id") <= length);
        RowWindow window;
        window.setCapacity(6);
        window.load(rows, nullptr, 0);
        int top = 0;
        for (int step = 0; step < 200; ++step) {
            const int amount = random.bounded(-9, 10);
            if (step % 3 == 0) {
                const int anchor = random.bounded(23);
                const Record row = *table.rows().at(anchor);
                window.load(rows, &row, std::abs(amount) % 6);
                top = std::min(anchor, length) - std::abs(amount) % 6;
            } else {
                window.scroll(rows, amount);
                top += amount;
            }
            top = std::clamp(top, 0, std::max(length - 6, 0));
            ASSERT_EQ(window.size(), std::min(length - top, 7));
            ASSERT_EQ(window.isAtStart(), top == 0);
            for (int line = 0; line < window.size(); ++line)
                ASSERT_EQ(window.at(line).get<int>("id"), top + line + 1);
        }
    }
}

TEST_F(Grid, ReadsLittleMoreThanItShows)
{
    addNumbered(20'001); // a shorter list is counted for the scroll bar at the first pause
    int read = 0;
    table.setRowTest([&](const Record&) { return ++read > 0; });
    ui.open<ListForm>(table);
    control(Qt::Key_End);
    ui.key(Qt::Key_PageUp);

    EXPECT_LT(read, 1000);
    EXPECT_LT(inSight().size(), 25);
}

TEST_F(Grid, KeysMoveTheCursorAndControlKeysOnlyTheView)
{
    addNumbered(100);
    auto& form = ui.open<ListForm>(table);
    const int page = int(inSight().size()) - 1;

    ui.key(Qt::Key_Up);
    EXPECT_EQ(form.moves, 0);
    ui.key(Qt::Key_Down);
    ui.key(Qt::Key_PageDown);
    EXPECT_EQ(table.get<int>("id"), page + 2);
    EXPECT_EQ(inSight()[1], current());

    control(Qt::Key_Up);
    EXPECT_EQ(inSight()[0], current());
    control(Qt::Key_PageDown);
    EXPECT_EQ(inSight()[page - 2], current());
    EXPECT_EQ(form.moves, 2);

    control(Qt::Key_End);
    ui.key(Qt::Key_Down);
    EXPECT_EQ(current(), "0100");
    EXPECT_EQ(inSight().last(), "0100");
    ui.choose("zibgrd1", "0097");
    EXPECT_EQ(current(), "0097");
    control(Qt::Key_Home);
    EXPECT_EQ(ui.text("zibgrd1"), "0001");
}

TEST_F(Grid, FollowsWhatTheProgramDoesToTheCursor)
{
    addNumbered(100);
    auto& form = ui.open<ListForm>(table);
    const auto after = [&](auto change) { ui.start([&] { change(), form.refresh(); }); };

    after([&] { table.seek("id", 70); });
    EXPECT_EQ(ui.text("zibgrd1"), "0070");
    after([&] { table.set("jmeno", "jiný"); });
    EXPECT_EQ(ui.text("zibgrd1"), "jiný");
    after([&] { table.setFilter(Expr::field("id") < 3).orThrow(); });
    EXPECT_EQ(inSight(), QStringList({"0001", "0002"}));
    after([&] { table.rows().remove(); });
    EXPECT_TRUE(inSight().isEmpty());
    ui.key(Qt::Key_Down);
}

TEST_F(Grid, TheScrollBarReachesEveryRowAndLeavesTheCursor)
{
    addNumbered(500);
    auto& form = ui.open<ListForm>(table);
    auto* bar = form.grid.findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);
    ui.waitUntil([&] { return bar->maximum() > 400; });

    ui.start([&] { bar->setSliderPosition(250); });
    EXPECT_EQ(inSight().first(), "0251");
    ui.start([&] { bar->triggerAction(QAbstractSlider::SliderToMaximum); });
    EXPECT_EQ(inSight().last(), "0500");
    EXPECT_EQ(current(), "0001");
    ui.key(Qt::Key_Down);
    EXPECT_EQ(ui.text("zibgrd1"), "0002");
}

TEST_F(Grid, AHeaderStepsThroughItsOrders)
{
    add({"Chalupa", "Čech", "Hora", "Cyril"});
    auto& form = ui.open<ListForm>(table);
    const auto firstAfter = [&](const char* field, bool descending = false) {
        sortBy(form, field, descending);
        return inSight().join(' ');
    };

    EXPECT_EQ(firstAfter("jmeno"), "Cyril Čech Hora Chalupa");
    EXPECT_EQ(firstAfter("kod"), "Cyril Čech Hora Chalupa");
    EXPECT_EQ(firstAfter("jmeno"), "Chalupa Hora Čech Cyril");
    EXPECT_EQ(firstAfter("jmeno"), "Chalupa Čech Hora Cyril");
    EXPECT_EQ(current(), "Chalupa");

    aplconfig.lZibIncrSrchNG.set(false);
    EXPECT_EQ(firstAfter("jmeno", true), "Cyril Čech Hora Chalupa");
    EXPECT_EQ(firstAfter("jmeno", true), "Chalupa Hora Čech Cyril");
    EXPECT_EQ(firstAfter("jmeno"), "Chalupa Čech Hora Cyril");
}

TEST_F(Grid, TypingSearchesTheSortedColumn)
{
    add({"Adam", "Čech", "Chalupa", "Novák Jan", "Novotná", "Pokorný"});
    auto& form = ui.open<ListForm>(table);
    const QLineEdit& hint = *form.findChild<QLineEdit*>("zibTxtIncr");
    const auto isGrey = [&] { return hint.palette().color(QPalette::Base) == QColor(128, 128, 128); };
    ui.keys("n");
    EXPECT_FALSE(form.grid.isSearching());
    sortBy(form, "jmeno");

    ui.keys("nov");
    EXPECT_EQ(current(), "Novák Jan");
    EXPECT_EQ(hint.selectedText(), "ák Jan");
    ui.picture("grid_search");
    ui.keys("o");
    EXPECT_EQ(current(), "Novotná");
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(current(), "Adam");

    ui.keys("c");
    EXPECT_EQ(hint.selectedText(), "halupa");
    ui.keys("ha");
    EXPECT_EQ(hint.selectedText(), "lupa");
    ui.key(Qt::Key_Down);
    EXPECT_EQ(current(), "Novák Jan");

    ui.keys("o");
    EXPECT_TRUE(isGrey());
    EXPECT_EQ(current(), "Novák Jan");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(current(), "Pokorný");

    ui.keys("zz");
    EXPECT_TRUE(isGrey());
    EXPECT_EQ(hint.text(), "zz");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(current(), "Pokorný");

    sortBy(form, "cena");
    ui.keys("3x7..5");
    EXPECT_EQ(hint.text(), "37,5");
    EXPECT_EQ(current(), "Chalupa");
    ui.key(Qt::Key_Delete);
    EXPECT_TRUE(form.grid.isSearching());
    ui.key(Qt::Key_Delete);
    EXPECT_FALSE(form.grid.isSearching());
}

TEST_F(Grid, TheOlderSearchForgetsItsTextAfterAPause)
{
    aplconfig.lZibIncrSrchNG.set(false);
    add({"Adam", "Němec", "Novák", "Oto"});
    auto& form = ui.open<ListForm>(table);
    ui.keys("n");
    EXPECT_EQ(ui.notice(), "Není nastaveno žádné třídění.");

    sortBy(form, "jmeno");
    clock.advance(std::chrono::seconds(3));
    ui.keys("nox");
    EXPECT_EQ(current(), "Novák");
    clock.advance(std::chrono::seconds(3));
    ui.keys("o");
    EXPECT_EQ(current(), "Oto");
}

TEST_F(Grid, ASelectionOfNumberedColumnsShowsWhatItHolds)
{
    add({"Adam", "Bára", "Cyril"});
    auto& form = ui.open<ListForm>(table);
    const QString alias = table.alias().toLower();
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("kod"), false); });
    EXPECT_EQ(form.grid.get_fields_list(),
              alias + ".id AS id, " + alias + ".jmeno AS column1, " + alias + ".cena AS column3")
        << "each shown column by its place";
    EXPECT_EQ(form.grid.lclastfieldslist, form.grid.get_fields_list());

    Cursor selection = form.grid.numberedColumns(table.allRows().where(Expr::field("id") >= 2));
    EXPECT_EQ(selection.definition().fields.size(), 3);
    EXPECT_EQ(selection.definition().field("column3").type, FieldType::Numeric);
    // What the selection holds is shown, even where the record has changed since.
    table.goTo(table.allRows().matching("id", 3).first()->recno());
    table.set("jmeno", "Cyril Nový");
    selection.first();
    ui.start([&] { form.grid.set_cs(&selection); });
    EXPECT_EQ(inSight(), QStringList({"Bára", "Cyril"}));
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("kod"), true); });
    EXPECT_EQ(ui.items("zibgrd1").size(), 2);
    ui.start([&] { form.grid.set_cs(nullptr); });
}

TEST_F(Grid, ASelectionShowsEveryColumnOfItsOwnRecord)
{
    add({"Adam", "Bára", "Cyril"});
    Cursor selection = Cursor::temporary(TableDef{"c_sel", {{"id", FieldType::Integer}}});
    for (const int id : {3, 2})
        selection.append(selection.blank().set("id", id));
    selection.first();
    auto& form = ui.open<ListForm>(table);
    ui.start([&] {
        form.grid.setShown(*form.grid.findColumn("jmeno"), false);
        form.grid.set_cs(&selection);
        form.grid.setShown(*form.grid.findColumn("jmeno"), true);
    });

    EXPECT_EQ(inSight(), QStringList({"Cyril", "Bára"}));
    ui.key(Qt::Key_Down);
    EXPECT_EQ(current(), "Bára");
    ui.start([&] { form.grid.set_cs(nullptr); });
    EXPECT_EQ(inSight().size(), 3);

    Cursor others = Cursor::temporary(people());
    others.append(others.blank().set("id", 2).set("jmeno", "Dana"));
    ui.start([&] {
        form.grid.set_cs(&selection);
        form.grid.switch_cs(others);
    });
    EXPECT_EQ(inSight(), QStringList{"Dana"}) << "a selection does not outlive its table";
    ui.start([&] { form.grid.switch_cs(table); });
}

} // namespace
} // namespace zepir
