#include "framework/menu/menugen.h"
#include "framework/menu/module.h"
#include "framework/menu/zib_toolbars.h"
#include "lists_fixture.h"
#include "practice/codelists/price_list.h"
#include "support/driver/inspection.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

namespace zepir {
namespace {

/// The lists in a main window with the dental edition's menus and the toolbars.
class ListsInTheProgram : public CodeLists {
protected:
    ListsInTheProgram()
    {
        registerMenus();
        auto& window = ui.open<QMainWindow>();
        window.resize(1366, 700);
        window.setCentralWidget(oApp.mdiArea = new QMdiArea);
        oApp.mainWindow = &window;
        oApp.datovy_zdroj = station.dataSource();
        oApp.oMenugen = std::make_shared<menugen>(*window.menuBar(), 2);
        oApp.oMenugen->generuj("cisel");
        oApp.oMenugen->generuj("obsluha");
        oApp.oToolbars = std::make_shared<ZibToolbars>(window);
    }
    ~ListsInTheProgram() override
    {
        oApp.oToolbars.reset();
        oApp.oMenugen.reset();
    }

    void control(Qt::Key key) { ui.key(key, Qt::ControlModifier); }
};

TEST_F(ListsInTheProgram, MissingProcedureIsAddedInThePickerWithoutLeavingTheEdit)
{
    ui.menu("Obsluha|Ceník placených výkonů");
    control(Qt::Key_N);
    ui.keys("00001\t00921\t");
    ASSERT_EQ(ui.title(), "Vyhledejte výkon:");
    control(Qt::Key_N);
    ui.keys("00921");
    ui.type("Název", "Ošetření kazu");
    ui.picture("picker");
    control(Qt::Key_S);

    EXPECT_EQ(ui.text("Popis"), "Ošetření kazu");
    EXPECT_TRUE(form().luloz());
    savePicture(*oApp.mainWindow, "price_list");
    control(Qt::Key_S);
    EXPECT_EQ(station.db().rows("CENIKVYK").first().value().get<QString>("kodvyk"), "00921");
}

TEST_F(ListsInTheProgram, DeletedEntryLeavesTheListAndTheExportIsARealFile)
{
    add("CENIKVYK", "00001", "Bělení");
    add("CENIKVYK", "00002", "Korunka");
    ui.menu("Obsluha|Ceník placených výkonů");
    ui.key(Qt::Key_F8);
    ui.answer("vymazat", "Ano");
    EXPECT_EQ(ui.items("zibgrd1"), QStringList{"00002"});

    ui.menu("Ovládání|Export dat do Excelu");
    ui.type("Data uložit do souboru:", station.dataSource() + "ceny");
    ui.press("OK");
    EXPECT_EQ(readPrices(station.dataSource() + "ceny.XLS").orThrow().size(), 1u);
}

} // namespace
} // namespace zepir
