#include "framework/ui/search/zibtxtincrsearch.h"
#include "platform/table/cursor.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QVBoxLayout>

namespace zepir {
namespace {

Cursor people()
{
    TableDef definition{.name = "lide"};
    definition.fields << FieldDef{"prijmeni", FieldType::Character, 20} << FieldDef{"cislo", FieldType::Integer};
    Cursor table = Cursor::temporary(definition);
    for (const auto& [name, number] :
         std::vector<std::pair<QString, int>>{{"Novák", 125}, {"Nováková", 7}, {"  Adamec", 30}, {"Beneš", 1250}}) {
        table.append(table.blank().set("prijmeni", name).set("cislo", number));
    }
    table.first();
    return table;
}

/// A search box above a box that shows the current record, as a form has them.
struct Window : QWidget {
    explicit Window(Cursor& table, const QString& field) : search(new zibtxtincrsearch(table, field, this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(search);
        layout->addWidget(shown);
        search->refresher = [this, &table] {
            shown->setText(table.eof() ? QString() : table.get<QString>("prijmeni"));
        };
    }
    zibtxtincrsearch* search;
    QLineEdit* shown = new QLineEdit(this);
};

TEST(IncrementalSearch, FindsByTheBeginningInTheTablesOwnOrder)
{
    Cursor table = people();
    Driver ui;
    Window& window = ui.open<Window>(table, "prijmeni");
    zibtxtincrsearch& search = *window.search;
    search.refresh();
    EXPECT_EQ(search.text(), ""); // the first refresh leaves it empty
    EXPECT_FALSE(table.eof());
    search.setFocus();
    ui.keys("no");
    EXPECT_EQ(search.text(), "Novák");
    EXPECT_EQ(search.cursorPosition(), 2);
    EXPECT_EQ(search.selectedText(), "vák");
    EXPECT_EQ(window.shown->text(), "Novák");
    // A right click does nothing.
    ui.start([&] {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), search.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&search, &click);
    });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    // Found by its first letters that are not blank.
    ui.key(Qt::Key_Backspace);
    ui.key(Qt::Key_Backspace);
    ui.keys("ad");
    EXPECT_EQ(table.get<QString>("prijmeni"), "  Adamec");
    ui.keys("x");
    EXPECT_EQ(search.text(), "ADX");
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(window.shown->text(), "");
    // A later refresh shows the current record.
    table.first();
    search.refresh();
    EXPECT_EQ(search.text(), "Novák");
}

TEST(IncrementalSearch, BackspaceTakesBackWhatWasTypedAndNothingMore)
{
    Cursor table = people();
    Driver ui;
    Window& window = ui.open<Window>(table, "prijmeni");
    zibtxtincrsearch& search = *window.search;
    search.refresh();
    search.setFocus();
    // After a completed search the completion goes, and with it the last letter typed.
    ui.keys("nov");
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text(), "Novák");
    EXPECT_EQ(search.cursorPosition(), 2);
    // After a miss, two letters go.
    ui.keys("x");
    EXPECT_TRUE(table.eof());
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text(), "Novák");
    EXPECT_EQ(search.cursorPosition(), 1);
    // Erasing it all leaves no record.
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text(), "");
    EXPECT_TRUE(table.eof());

    // Before the first letter there is nothing to erase: the record found stays.
    table.first();
    search.refresh();
    ui.key(Qt::Key_Home);
    ui.key(Qt::Key_Backspace);
    EXPECT_EQ(search.text(), "Novák");
    EXPECT_EQ(table.get<QString>("prijmeni"), "Novák");
}

TEST(IncrementalSearch, ANumberIsSoughtAsItsText)
{
    Cursor table = people();
    Driver ui;
    Window& window = ui.open<Window>(table, "cislo");
    window.search->setFocus();
    ui.keys("12");
    EXPECT_EQ(table.get<QString>("prijmeni"), "Novák");
    EXPECT_EQ(window.search->text(), "125");
}

} // namespace
} // namespace zepir
