#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/data/criteria_dialog.h"
#include "framework/data/dlghledej.h"
#include "framework/data/dlgoddo.h"
#include "framework/data/dlgrecinfo.h"
#include "framework/data/frmsuma.h"
#include "framework/sys/records.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "platform/table/declaration.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/sys_ft.h"
#include "tables/ucty.h"

#include <QMainWindow>

#include <set>

namespace zepir {
namespace {

Cursor visits()
{
    Cursor table = Cursor::temporary(parseTable(R"(table NAVSTEVY
    id_hlava I     "Hlavička"
    jmeno    C(30) "Jméno"
    den      D     "Den"
    hotovo   L     "Hotovo"
    pozn     M     "Poznámka"
    kod      C(3)
    castka   N(8,2) "Částka"
    tag id_hlava
    tag jmeno czech
    tag den
    tag hotovo
    tag kod
    tag kratke = left(jmeno, 3)
    tag oboji = jmeno + kod + den)")
                                         .orThrow());
    for (int day = 1; const char* name : {"Zeman", "Novák", "Adam"})
        table.append(table.blank().set("jmeno", QString(name)).set("den", QDate(2025, 4, day++)));
    table.first();
    return table;
}

TEST(Search, OrdersByTheChosenKeyAndStaysOnAMiss)
{
    Cursor table = visits();
    Driver ui;
    ui.open<dlghledej>(table);
    EXPECT_EQ(ui.items("Trideni"), QStringList({"Jméno", "Den", "Jméno + "}));
    ui.choose("Trideni", "Jméno");
    ui.keys("nov");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(table.get<QString>("jmeno"), "Novák");

    ui.open<dlghledej>(table);
    ui.choose("Trideni", "Den");
    ui.type("Polozka", "9.4.2025");
    ui.press("OK");
    ui.answer("Nenalezeno !!! Zadejte znovu.");
    EXPECT_FALSE(ui.hasWindow());
    EXPECT_EQ(table.get<QString>("jmeno"), "Novák");
    EXPECT_EQ(table.order()->name, "den");
}

TEST(LineFilter, RefusesTooLongAFilterAndKeepsTheEntries)
{
    vyber2 model(visits().definition());
    std::optional<Expr> filter;
    Driver ui;
    ui.start([&] { filter = dlgvyber2(model).run(); });
    // The lines are always those of the current record.
    EXPECT_FALSE(ui.isEnabled("opgRozsah"));
    EXPECT_EQ(ui.text("opgRozsah"), "Výběr pouze v aktuální hlavní větě");
    EXPECT_EQ(ui.text("opgZobrazeni"), "Zobrazovat všechny řádky");
    // A number without a mask of its own takes as many digits as its width, before the decimals too.
    ui.type("Klic6", "12345678");
    EXPECT_THAT(ui.text("Klic6"), HasText("12345678"));
    ui.type("Klic6", "");
    ui.type("Klic5", QString(500, 'x'));
    ui.press("Vyber");
    ui.answer("Příliš mnoho omezení pro výběr.");
    ui.press("Storno");

    EXPECT_FALSE(filter);
    EXPECT_EQ(model.omezeni("POZN"), Value(QString(500, 'x')));
}

TEST(LineFilter, ClearingEmptiesTheBoxesAndDropsTheFilterEvenAfterStorno)
{
    vyber2 model(visits().definition());
    std::optional<Expr> filter;
    Driver ui;
    ui.start([&] { filter = dlgvyber2(model).run(); });
    ui.type("Klic2", "nov");
    ui.choose("Klic4", "Ano - zaškrtnuto");
    ui.press("Vyčisti");
    EXPECT_EQ(ui.text("Klic2"), "");
    EXPECT_EQ(ui.text("Klic4"), "");
    ui.press("Storno");

    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->isAlwaysTrue());
    EXPECT_EQ(model.omezeni("JMENO"), Value(QString()));
    EXPECT_EQ(model.omezeni("HOTOVO"), Value(QString()));
}

TEST(LineFilter, TabGoesThroughTheValuesThenTheButtonsThenTheCheckBoxes)
{
    vyber2 model(visits().definition());
    Driver ui;
    ui.start([&] { dlgvyber2(model).run(); });
    QStringList order;
    QWidget* at = ui.window().findChild<QWidget*>("Klic1");
    ASSERT_TRUE(at);
    for (int step = 0; step < 16 && at; ++step) {
        order << at->objectName();
        at = at->nextInFocusChain();
        while (at && !(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
    }
    EXPECT_EQ(order,
              (QStringList{"Klic1", "Klic1Plus", "Klic2", "Klic3", "Klic3Plus", "Klic4", "Klic5", "Klic6", "Klic6Plus",
                           "CmdOK", "CmdInverze", "CmdVycisti", "CmdStorno", "Popis1", "Popis2", "Popis3"}));
    ui.press("Storno");
}

TEST(LineFilter, OffersWhatTheMainWindowsHeightHoldsInOneOrTwoColumns)
{
    QMainWindow main;
    main.resize(800, 600);
    oApp.mainWindow = &main;
    struct Case {
        int fields, offered, columns, width, height;
    };
    const Case cases[] = {{2, 2, 1, 340, 184}, {22, 22, 1, 340, 594}, {23, 23, 2, 640, 374}, {50, 44, 2, 640, 594}};
    for (const Case& test : cases) {
        TableDef table{"RADKY"};
        for (int field = 1; field <= test.fields; ++field)
            table.fields << FieldDef{.name = QString("pole%1").arg(field),
                                     .type = FieldType::Character,
                                     .width = 5,
                                     .caption = QString("Pole %1").arg(field)};
        EXPECT_EQ(lineFilterLayout(test.fields, 600).size, QSize(test.width, test.height)) << test.fields;

        vyber2 model(table);
        Driver ui;
        ui.start([&] { dlgvyber2(model).run(); });
        std::set<int> columns;
        int offered = 0;
        for (int field = 1; field <= test.fields; ++field) {
            if (const auto* box = ui.window().findChild<QWidget*>(QString("Klic%1").arg(field))) {
                ++offered;
                columns.insert(box->mapTo(&ui.window(), QPoint()).x());
            }
        }
        EXPECT_EQ(offered, test.offered) << test.fields;
        EXPECT_EQ(int(columns.size()), test.columns) << test.fields;
        // What its rows would like is no reason to open larger; only what its controls cannot do without.
        EXPECT_EQ(ui.window().size(), QSize(test.width, test.height).expandedTo(ui.window().minimumSizeHint()))
            << test.fields;
        ui.picture(QString("dlgvyber2-%1").arg(test.fields));
        ui.press("Storno");
    }
    oApp.mainWindow = nullptr;
}

TEST(RecordInformation, ListsOnlyTheRecordsOwnHistory)
{
    FakeClock clock;
    Station station;
    const int id = station.add(RecordOf<UCTY>())[UCTY::id];
    sys_doklad_logger("Jana", "UCTY", id, 3);
    sys_doklad_logger("Petr", "UCTYVYK", id, 1);
    sys_doklad_logger("Eva", "UCTY", id, 1);
    const Cursor accounts = station.db().cursor<UCTY>();
    Driver ui;
    ui.open<dlgrecinfo>(accounts, "frmUcty");

    const QStringList history = ui.items("Známá historie záznamu");
    ASSERT_EQ(history.size(), 2);
    EXPECT_THAT(history[0], testing::AllOf(HasText("Jana"), HasText("Založení")));
    EXPECT_THAT(ui.windowText(), HasText("Platný záznam"));
    EXPECT_THAT(ui.text("Záznam založil"), HasText("05.04.2025 10:00:00"));
    ui.page("Detail");
    EXPECT_EQ(ui.text("Název formuláře"), "FRMUCTY");
    ui.press("OK");

    // Only what the database does not describe is a working table, not a table of the practice without a comment.
    const Cursor undescribed = station.db().cursor<SYS_FT>();
    ASSERT_TRUE(undescribed.definition().comment.isEmpty());
    ui.open<dlgrecinfo>(undescribed, "");
    ui.page("Detail");
    EXPECT_EQ(ui.text("Popis tabulky"), "");
    ui.press("OK");
    ui.open<dlgrecinfo>(oApp.oZumpa->database().cursor(), "");
    ui.page("Detail");
    EXPECT_EQ(ui.text("Popis tabulky"), "Pracovní tabulka") << "a free table";
    ui.press("OK");

    Cursor work = visits();
    work.goTo(0);
    ui.open<dlgrecinfo>(work, "");
    EXPECT_THAT(ui.windowText(), HasText("Pracovní tabulka"));
    ui.page("Historie");
    EXPECT_THAT(ui.windowText(), HasText("Mimo meze tabulky"));
}

TEST(Period, MustRunForwardWithinItsYear)
{
    FakeClock clock;
    Driver ui;
    auto& dialog = ui.open<dlgoddo>();
    dialog.ljedenrok = true;
    ui.enter("txtOd", "6.4.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané rozmezí!");
    ui.enter("txtOd", "31.12.2024");
    ui.press("OK");
    ui.answer("v rámci kalendářního roku");
    ui.enter("txtOd", "5.4.2025");
    ui.press("OK");

    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Od 05.04.2025 do 05.04.2025");
}

TEST(Sums, ShowAndPrintNumbersTextsAndEmptyCells)
{
    Driver ui;
    const std::vector<SumRow> rows{{"Počet", {1200, std::nullopt}, true}, {"Celkem", {"1234.5"_d, QString("Kč")}}};
    const Cursor printed = ui.open<frmsuma>("Účty", rows, QStringList{"Letos", "Měna"}).printTable();

    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("1 200\n"), HasText("1 234,50")));
    EXPECT_TRUE(printed.recordAt(1)->get<bool>("zrusdruhy"));
    EXPECT_EQ(printed.recordAt(2)->get<QString>("cdruhy"), "Kč");
    EXPECT_EQ(printed.rows().sum("soucet"), "2434.5"_d);
    ui.key(Qt::Key_Escape);
    EXPECT_FALSE(ui.hasWindow());

    // Two columns of values; an empty label at the end makes no row.
    const std::vector<SumRow> three{{"Počet", {1, 2}}, {"", {3, 4}}, {"Body", {5, 6}}, {"", {7, 8}}};
    ui.open<frmsuma>("Účty", three);
    EXPECT_NEAR(ui.window().width(), frmsumaWidth(2), 3);
    EXPECT_EQ(frmsumaWidth(2), 520);
    EXPECT_EQ(frmsumaWidth(4), 770);
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("5"), testing::Not(HasText("7"))));
    ui.key(Qt::Key_Escape);
}

} // namespace
} // namespace zepir
