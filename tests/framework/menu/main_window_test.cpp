#include "../ui/agenda/agenda_fixture.h"
#include "framework/menu/menugen.h"
#include "framework/menu/module.h"
#include "framework/menu/zib_toolbars.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/os/folders.h"
#include "practice/core/print_guard.h"
#include "practice/menu/pad_sets.h"
#include "support/driver/inspection.h"
#include "support/os/desktop.h"
#include "tables/ravarodi.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace zepir {
namespace {

/// The agenda under the shipped menus and toolbars.
class MainWindow : public Agenda {
protected:
    MainWindow()
    {
        registerMenus();
        registerPadSets();
        menuActions().add("hkf1", [this] { ++helps; });
        menuActions().add("konec", [] {});
        oApp.datovy_zdroj = station.dataSource();
        oApp.mainWindow->resize(1366, 700);
        aplconfig.lZibMultiTB.set(true);
        oApp.oMenugen = std::make_shared<menugen>(*oApp.mainWindow->menuBar(), 1);
        restartToolbars();
        ui.start([] { menuActions().run("akomplet"); });
    }
    ~MainWindow() override
    {
        oApp.oToolbars.reset();
        oApp.oMenugen.reset();
    }

    static void restartToolbars()
    {
        oApp.oToolbars.reset();
        oApp.oToolbars = std::make_shared<ZibToolbars>(*oApp.mainWindow);
    }
    static bool offers(const char* button) { return oApp.oToolbars->isNamedButtonAvailable(button); }
    static QToolButton& button(const char* name) { return *oApp.mainWindow->findChild<QToolButton*>(name); }
    void click(const char* name)
    {
        ui.start([name] { button(name).click(); });
    }

    int helps = 0;
};

TEST_F(MainWindow, ButtonsKeysAndTheMenuFollowTheActiveForm)
{
    EXPECT_FALSE(offers("zmena"));
    EXPECT_TRUE(offers("KONEC"));
    Accounts& form = open();
    EXPECT_EQ(button("uloz").toolTip(), "Uložit změny [Ctrl+S]");
    savePicture(*oApp.mainWindow, "toolbars");

    control(Qt::Key_O);
    ui.type("Jméno", "Nový");
    EXPECT_FALSE(offers("dalsih"));
    control(Qt::Key_R);
    ui.answer("odmítnout změny", "Ne");
    control(Qt::Key_S);
    EXPECT_EQ(storedNames().first(), "Nový");

    oApp.oToolbars->setNamedButton("zmena", false);
    control(Qt::Key_O);
    EXPECT_FALSE(form.luloz());
    oApp.oToolbars->setNamedButton("zmena", true);
    ui.menu("Ovládání|Opravit záznam");
    click("vratit");
    EXPECT_FALSE(form.luloz());

    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(offers("zmena"));
    control(Qt::Key_N);
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0);
}

TEST_F(MainWindow, ALackingRightClosesEveryRoute)
{
    const std::tuple<int, const char*, const char*, Qt::Key, Qt::KeyboardModifiers> cases[] = {
        {29, "tisk", "Tisk", Qt::Key_T, Qt::ControlModifier},
        {49, "zmena", "Opravit záznam", Qt::Key_O, Qt::ControlModifier},
        {69, "vymazh", "Vymazat záznam", Qt::Key_F8, {}}};
    const auto menuOffers = [](const QString& item) {
        const QList<QAction*> pads = oApp.mainWindow->menuBar()->actions();
        QMenu& menu = *(*std::ranges::find(pads, "Ovladani", &QObject::objectName))->menu();
        Q_EMIT menu.aboutToShow();
        return std::ranges::any_of(menu.actions(), [&](const QAction* each) { return each->text().startsWith(item); });
    };
    for (const auto& [level, name, item, key, modifiers] : cases) {
        SCOPED_TRACE(name);
        uprava.iZibCisel.set(level + 1);
        Accounts& form = open();
        EXPECT_TRUE(offers(name) && menuOffers(item));
        uprava.iZibCisel.set(level);
        // The buttons are stale now; the form refuses all the same, and says why to the button that still offers it.
        ui.menu(QString("Ovládání|") + item);
        ui.key(key, modifiers);
        click(name);
        ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        ui.start(reftoolbar);
        EXPECT_FALSE(offers(name) || menuOffers(item));
        EXPECT_TRUE(form.printed == 0 && !form.luloz() && storedNames().size() == 3);
        ui.key(Qt::Key_Escape);
    }
}

TEST_F(MainWindow, FiltersSumsAndSearchesTheList)
{
    Accounts& form = open();
    control(Qt::Key_L);
    ui.type(UCTY::definition().field(UCTY::hjmeno).caption + " do", "[\"x\"]");
    ui.press("Vyber");
    EXPECT_EQ(ui.items("zibgrd1"), QStringList{"2"});

    control(Qt::Key_M);
    EXPECT_THAT(ui.windowText(), HasText("Počet zápisů\n1"));
    ui.press("OK");
    ui.start([] { Q_EMIT button("filtr").customContextMenuRequested({}); });
    EXPECT_EQ(ui.items("zibgrd1").size(), 3);

    // The search by an order and the search form, which searches the words too, say which is which.
    EXPECT_EQ(button("hledej").text() + " | " + button("hledej").toolTip(),
              "Najít | Najít záznam podle třídění [Ctrl+F]");
    EXPECT_EQ(button("vyber").text() + " | " + button("vyber").toolTip(),
              "Hledání | Hledání a výběry, i fulltextové [Ctrl+B]");
    control(Qt::Key_F);
    ui.choose("Trideni", UCTY::definition().field(UCTY::hciv).caption);
    ui.keys("3");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(ui.text("zibgrd1"), "3");
    EXPECT_EQ(form.Zibgrd1().sortedColumn(), form.Zibgrd1().findColumn("hciv"));
}

TEST_F(MainWindow, AnIndependentSelectionKeepsItsRecordsWhateverBecomesOfThem)
{
    aplconfig.lZibVyberIndep.set(true);
    Accounts& form = open();
    click("poslednih");
    control(Qt::Key_L);
    ui.type(UCTY::definition().field(UCTY::hjmeno).caption + " do", "á");
    ui.press("Vyber");
    EXPECT_EQ(form.ucty[UCTY::hciv], "3");

    click("zmena");
    ui.type("Jméno", "Bílek");
    click("uloz");
    ui.page("Seznam");
    EXPECT_EQ(ui.items("zibgrd1"), (QStringList{"1", "3"}));
}

TEST_F(MainWindow, ExportOfAnyGridNeedsTheRightAndIsLogged)
{
    const FakeDesktop desktop;
    aplconfig.lZibGdprMoniUsr.set(true);
    uprava.iZibCisel.set(29);
    open();
    for (const char* page : {"Seznam", "Výkony"}) {
        ui.page(page);
        ui.menu("Nástroje|Export seznamu do Excelu...");
        ui.answer("Vaše přístupová práva nepovolují");
    }
    EXPECT_TRUE(listFiles(documentsFolder(), "gridexcel*").isEmpty());
    uprava.iZibCisel.set(30);
    ui.menu("Nástroje|Export seznamu do Excelu...");
    const QStringList files = listFiles(documentsFolder(), "gridexcel*.xml");
    ASSERT_EQ(files.size(), 1);
    EXPECT_THAT(decode(*readFile(documentsFolder() + files[0])), HasText("01021"));
    EXPECT_EQ(station.db().rows<RAVARODI>().first().value()[RAVARODI::akce], "Účty - export do excelu");
}

TEST_F(MainWindow, TheWindowListBringsAFormToTheFront)
{
    Accounts& first = open();
    open();
    ui.menu("Okna|Účty");
    EXPECT_EQ(activeToolbarClient(), &first);

    // A row naming an operation that nothing registers says which, and of what kind.
    ui.start([] { proved({MenuTarget::Kind::Action, "neznama"}); });
    ui.answer("DEBUG>V MENU.DBF je špatně zadána položka OBJEKT(neznama:action)");
}

TEST_F(MainWindow, FunctionKeysWorkInDialogsButNotUnderTheLock)
{
    ui.open<dlgwiz>("dlg");
    EXPECT_FALSE(offers("konec"));
    ui.key(Qt::Key_F1);
    oApp.llLocked = true;
    ui.key(Qt::Key_F1);
    EXPECT_EQ(helps, 1);
}

TEST_F(MainWindow, TheUsersBarsAreRememberedAndKeepTheirKeys)
{
    oApp.mainWindow->addToolBar(Qt::LeftToolBarArea, qobject_cast<QToolBar*>(button("dalsih").parent()));
    ui.menu("Nastavení|Nástrojové lišty...");
    ui.check("Úpravy", false);
    ui.press("OK");
    ui.start(restartToolbars);
    Accounts& form = open();

    EXPECT_EQ(oApp.mainWindow->toolBarArea(qobject_cast<QToolBar*>(button("dalsih").parent())), Qt::LeftToolBarArea);
    EXPECT_FALSE(button("zmena").isVisible());
    control(Qt::Key_O);
    EXPECT_TRUE(form.luloz());
    click("vratit");

    aplconfig.lZibMultiTB.set(false);
    ui.start(restartToolbars);
    EXPECT_EQ(oApp.mainWindow->findChildren<QToolBar*>().size(), 1);
    EXPECT_TRUE(button("zmena").isVisible());
}

TEST_F(MainWindow, APadSetReplacesTheOneBefore)
{
    const auto hasTools = [] {
        return std::ranges::count(oApp.mainWindow->menuBar()->actions(), "nastroje", &QObject::objectName);
    };
    ui.menu("Agendy|Servisní akce");
    EXPECT_EQ(hasTools(), 0);
    ui.menu("Agendy|Komplet");
    EXPECT_EQ(hasTools(), 1);
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText("[Komplet]"));
}

TEST_F(MainWindow, PersonalDataProtectionRaisesTheRightToPrint)
{
    uprava.iZibOrdin.set(80);
    EXPECT_TRUE(mayPrint(PrintArea::Ordin));
    aplconfig.lZibGdpr.set(true);
    ui.start([] { EXPECT_FALSE(mayPrint(PrintArea::Ordin)); });
    ui.answer("provádět tisky a exporty v souvislosti s nařízením");
    EXPECT_TRUE(mayPrint(PrintArea::Kartot));
}

} // namespace
} // namespace zepir
