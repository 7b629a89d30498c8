#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/ui/grid/frmvybflds.h"
#include "framework/ui/grid/grid_view.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/sheet_export.h"
#include "grid_fixture.h"
#include "platform/core/codepage.h"
#include "platform/office/xls_reader.h"
#include "platform/os/folders.h"
#include "support/base/fake_clock.h"
#include "support/os/desktop.h"

#include <QApplication>
#include <QScopeGuard>

#include <QXmlStreamReader>

namespace zepir {
namespace {

class AgendaList : public ListForm {
public:
    AgendaList(Cursor& cursor, int rightLevel) : ListForm(cursor)
    {
        grid.zib_savedesign().laddcolumns().agendaMenu([rightLevel] { return rightLevel; });
    }
};

TEST(GridCells, ANumberTooWideForItsCellLosesTheZerosOfItsDecimalsBeforeItIsHidden)
{
    const QFontMetrics metrics(QApplication::font());
    const QString whole = "900 000 000,0000";
    const int room = metrics.horizontalAdvance("900 000 000");
    EXPECT_EQ(shownNumber(metrics, whole, metrics.horizontalAdvance(whole)), whole);
    EXPECT_EQ(shownNumber(metrics, whole, room), "900 000 000");
    EXPECT_EQ(shownNumber(metrics, "900 000 000,5000", room), "###");
    EXPECT_EQ(shownNumber(metrics, "1 200", room / 10), "###");
}

TEST_F(Grid, TheLayoutIsRememberedForItsUser)
{
    oApp.datovy_zdroj = folder.path();
    oApp.sys_uziv_jmeno = "sestra";
    add({"Adam"});
    {
        AgendaList form(table, 90);
        ui.show(form);
        ui.start([&] {
            form.grid.view().horizontalHeader()->moveSection(2, 0);
            form.grid.view().horizontalHeader()->resizeSection(2, 222);
        });
        openHeaderMenu(form, 1);
        ui.menu("Skrýt sloupec");
        openHeaderMenu(form, 0);
        ui.menu("Přidat sloupec");
        ui.key(Qt::Key_Down);
        ui.key(Qt::Key_Space);
        ui.press("OK");
    }
    auto& again = ui.open<AgendaList>(table, 90);
    EXPECT_EQ(captions(again), QStringList({"Cena", "Příjmení a jméno", "Aktivní"}));
    EXPECT_EQ(again.grid.view().columnWidth(2), 222);
    openHeaderMenu(again, 0);
    ui.menu("Výchozí rozložení formuláře");
    EXPECT_EQ(captions(again), QStringList({"Příjmení a jméno", "Kód", "Cena"}));

    oApp.sys_uziv_jmeno = "lekar";
    EXPECT_EQ(captions(ui.open<AgendaList>(table, 90)).first(), "Příjmení a jméno");
}

TEST_F(Grid, TheHeadersMenuGoesThroughTheApplicationsHandler)
{
    auto& form = ui.open<AgendaList>(table, 90);
    int calls = 0;
    const auto bound = oApp.oHandlers.bind([&] { ++calls; });
    openHeaderMenu(form, 1);
    ui.menu("Skrýt sloupec");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(captions(form).size(), 2) << "the grid's own handler has learnt the choice";
    oApp.oHandlers.on_popup();
    EXPECT_EQ(calls, 2) << "after the menu, only the handler still bound";
}

TEST_F(Grid, AFormHidesAgainWhatTheHeadersMenuBroughtBack)
{
    oApp.datovy_zdroj = folder.path();
    auto& form = ui.open<AgendaList>(table, 90);
    const auto hidePrice = [&] { form.grid.setShown(*form.grid.findColumn("cena"), false); };
    form.grid.utajenicen(hidePrice);
    ui.start(hidePrice);
    openHeaderMenu(form, 0);
    ui.menu("Výchozí rozložení formuláře");
    EXPECT_EQ(captions(form), QStringList({"Příjmení a jméno", "Kód"}));
}

TEST_F(Grid, StornoOfThePickListTakesTheTicksBack)
{
    add({"Adam", "Bára"});
    table.set("aktiv", true);
    ui.open<frmvybflds>(table, "jmeno", "aktiv");
    ui.key(Qt::Key_Return);
    ui.choose("grdfields", "Bára");
    EXPECT_EQ(table.rows().matching("aktiv", true).first()->get<QString>("jmeno"), "Bára");

    ui.press("Storno");
    EXPECT_EQ(table.rows().matching("aktiv", true).numbers(), std::vector<RecNo>{1});
}

TEST_F(Grid, ExportsTheShownColumnsToThoseWhoMay)
{
    add({"Žluťoučký <kůň>", "Adam"});
    table.setOrder("jmeno");
    auto& form = ui.open<AgendaList>(table, 30);
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("narozen"), true); });
    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu|Export nové sestavy do Excelu");
    EXPECT_EQ(ui.text("Vyexportovat"), "Lidé");
    ui.type("Data uložit do souboru", folder / "nikde/lide");
    ui.press("OK");
    ui.answer("Neexistuje složka");
    ui.type("Data uložit do souboru", folder / "lide");
    ui.press("OK");

    const auto sheet = readXls(folder / "lide.XLS").orThrow();
    EXPECT_EQ(sheet[0],
              (std::vector<Value>{QString("Prijmeni_a_jmeno"), QString("Kod"), QString("Cena"), QString("NAROZEN")}));
    EXPECT_EQ(sheet[2][0], Value(QString("Žluťoučký <kůň>")));
    EXPECT_EQ(sheet[2][2], Value("12.5"_d));

    ASSERT_OK(exportgrid2excelxml(form.grid, "Lidé", folder / "lide.xml"));
    QStringList cells;
    QXmlStreamReader xml(decode(folder.read("lide.xml")).section('\n', 1));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Data")
            cells << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(cells.mid(4), QStringList({"Adam", "002", "25", "Žluťoučký <kůň>", "001", "12.5"}));

    auto& restricted = ui.open<AgendaList>(table, 29);
    ui.start([&] { restricted.grid.export2excel(); });
    ui.answer("přístupová práva");
}

TEST_F(Grid, AListOfNoAgendaIsExportedOnlyByTheGeneralPrintRightAndEachTimeToANewFile)
{
    const FakeClock clock;
    add({"Adam"});
    const FakeDesktop desktop;
    bool mayPrint = false;
    setUnownedPrintRule([&] { return mayPrint; });
    const auto reset = qScopeGuard([] { setUnownedPrintRule({}); });
    auto& form = ui.open<ListForm>(table);
    ui.start([&] { form.grid.export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_TRUE(listFiles(documentsFolder(), "gridexcel*").isEmpty());

    mayPrint = true;
    for (int time = 0; time < 2; ++time)
        ui.start([&] { form.grid.export2excel(); });
    const QStringList files = listFiles(documentsFolder(), "gridexcel*");
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], "gridexcel_20250405_100000.xml");
    EXPECT_EQ(files[1], "gridexcel_20250405_100000_2.xml");
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(Grid, AListOverPersonalDataAsksTheirLevelAndOffersNoWithheldFieldWhateverTheFormSays)
{
    const FakeClock clock;
    add({"Adam"});
    const FakeDesktop desktop;
    personalDataRules() = {.printLevel = [](const TableDef& shown) { return shown.name == "LIDE" ? 85 : 0; },
                           .withheld = [](const TableDef&) { return QStringList{"aktiv"}; }};
    const auto reset = qScopeGuard([] { personalDataRules() = {}; });

    // The form leaves the grid at the usual level, as one that forgets does.
    auto& form = ui.open<AgendaList>(table, 30);
    EXPECT_EQ(form.grid.exportLevel(), 85);
    ui.start([&] { form.grid.export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_TRUE(desktop.opened.isEmpty());

    openHeaderMenu(form, 0);
    ui.menu("Přidat sloupec");
    const QAbstractItemModel& fields = *ui.find<QAbstractItemView>("grdfields").model();
    QStringList captions;
    for (int row = 0; row < fields.rowCount(); ++row)
        captions << fields.index(row, 1).data().toString();
    const QString offered = captions.join(u'|');
    EXPECT_FALSE(offered.contains("Aktivní"));
    EXPECT_TRUE(offered.contains("1. den života"));
    ui.press("Storno");

    auto& allowed = ui.open<AgendaList>(table, 85);
    ui.start([&] { allowed.grid.export2excel(); });
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(Grid, AnExportThatCannotBeWrittenFails)
{
    EXPECT_FALSE(exportcursor2excelxml(table.rows(), "a", folder / "a.xml", true));
    add({"Adam"});
    EXPECT_EQ(*exportcursor2excelxml(table.rows(), "a", folder / "a.xml", false), folder / "a.xls");
    folder.write("b.xls/inside", "");
    EXPECT_FALSE(exportcursor2excelxml(table.rows(), "b", folder / "b.xml", false));
}

class ZoomedList : public ListForm {
public:
    explicit ZoomedList(Cursor& cursor) : ListForm(cursor)
    {
        body().field("Poznámka", note);
        setDesignSize(400, 300);
    }

    QString note;
};

class AmountList : public zibform {
public:
    explicit AmountList(Cursor& cursor) : zibform("frmCeny", "Ceny"), grid(addGrid(body(), cursor))
    {
        grid.column("cena");
        grid.column("Maska", "cena").mask("999 999.99");
        grid.computed("Spočteno", [](const Record& row) { return Value(row.get<Decimal>("cena") * "2.5"_d); });
        grid.column("id");
        grid.column("kod");
    }

    zibgrd& grid;
};

TEST_F(Grid, NumbersOfNoMaskOfTheirOwnSeparateThousandsWhileTheUserWishes)
{
    table.append(table.blank().set("id", 12345).set("kod", "1234").set("cena", "1210"_d));
    table.first();
    struct Case {
        bool thousands;
        QStringList cells;
    };
    const Case cases[] = {
        {true, {"1 210,00", "1 210,00", "3 025", "12 345", "1234"}},
        {false, {"1210,00", "1210,00", "3025", "12345", "1234"}},
    };
    for (const Case& test : cases) {
        uziconfig.lZibTisice.set(test.thousands);
        auto& form = ui.open<AmountList>(table);
        const QAbstractItemModel& model = *form.grid.view().model();
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(0, column).data().toString();
        EXPECT_EQ(cells, test.cells) << test.thousands;
    }
    uziconfig.lZibTisice.set(true);
}

TEST_F(Grid, ZoomGivesControlsRowsAndColumnsTheirOwnSizes)
{
    add({"Adam", "Bedřich"});
    struct Case {
        bool resizeGrid;
        QSize size;
        int controlPoints, gridPoints, rowHeight;
    };
    // Zero: the rows keep the height that they have at the design size.
    const Case cases[] = {
        {true, {600, 450}, 12, 13, 27}, {true, {800, 300}, 8, 9, 18}, {true, {200, 150}, 7, 9, 18},
        {false, {600, 450}, 12, 9, 0},  {false, {800, 300}, 8, 9, 0},
    };
    for (const Case& test : cases) {
        uziconfig.lZibResizeGrid.set(test.resizeGrid);
        auto& form = ui.open<ZoomedList>(table);
        const int designRows = form.grid.view().verticalHeader()->defaultSectionSize();
        ui.start([&] { form.resize(test.size); });
        const QString at = QString("%1 x %2, %3").arg(test.size.width()).arg(test.size.height()).arg(test.resizeGrid);
        EXPECT_EQ(ui.widget("Poznámka").font().pointSize(), test.controlPoints) << at;
        EXPECT_EQ(form.grid.view().font().pointSize(), test.gridPoints) << at;
        EXPECT_EQ(form.grid.view().verticalHeader()->defaultSectionSize(), test.rowHeight ? test.rowHeight : designRows)
            << at;
    }
}

} // namespace
} // namespace zepir
