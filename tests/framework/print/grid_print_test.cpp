#include "fixture.h"
#include "framework/print/grid_layout.h"
#include "framework/ui/base/zibform.h"
#include "framework/ui/grid/grid_reports.h"
#include "framework/ui/grid/sheet_export.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/rounding.h"
#include "platform/table/declaration.h"

#include <QHeaderView>

#include <QRegularExpression>
#include <QTableView>
#include <cmath>

namespace zepir {
namespace {

TableDef accounts()
{
    return parseTable(R"(table UCET "Účty"
    id     I
    cislo  C(10)   "Č. účtu"
    jmeno  C(30)   "Pacient"
    castka N(10,2) "Částka"
    aktiv  L       "Aktivní"
    poznamka C(60) "Poznámka"
    tag id primary)")
        .orThrow();
}

class AccountList : public zibform {
public:
    explicit AccountList(Cursor& cursor) : zibform("frmUcty", "Účty pacientů"), grid(addGrid(body(), cursor))
    {
        grid.column("cislo");
        grid.column("jmeno");
        grid.column("castka");
        grid.column("aktiv");
        grid.column("poznamka");
        grid.laddcolumns().agendaMenu([] { return 90; });
        resize(900, 360);
    }
    zibgrd& grid;
};

class GridPrint : public PrintTest {
protected:
    GridPrint()
    {
        oApp.datovy_zdroj = folder.path();
        for (int id = 1; id <= 3; ++id)
            table.append(table.blank()
                             .set("id", id)
                             .set("cislo", QString("U%1").arg(id))
                             .set("jmeno", kCzech)
                             .set("castka", id * "1250.5"_d)
                             .set("aktiv", true)
                             .set("poznamka", "bez poznámky"));
        table.first();
    }
    void printFromMenu(AccountList& form)
    {
        QHeaderView* header = form.grid.view().horizontalHeader();
        ui.start([=] { Q_EMIT header->customContextMenuRequested({5, 5}); });
        ui.menu("Uživatelská sestava/Export do Excelu|Tisk nové sestavy");
    }

    Cursor table = Cursor::temporary(accounts());
};

TEST_F(GridPrint, ANewReportPrintsTheShownColumnsThatFit)
{
    auto& form = ui.open<AccountList>(table);
    printFromMenu(form);
    EXPECT_EQ(ui.title(), "Nastavení vlastností uživatelské sestavy");
    ui.press("OK");
    EXPECT_TRUE(ui.windowText().contains("Uživatelem vygenerovaná šablona"));
    EXPECT_FALSE(ui.isEnabled("Export"));
    const QString text = print();
    EXPECT_THAT(text, HasText("Účty pacientů"));
    EXPECT_THAT(text, HasText("Strana č. 1"));
    EXPECT_THAT(text, HasText("05.04.2025"));
    EXPECT_THAT(text, HasText("Č. účtu"));
    EXPECT_THAT(text, HasText("U3"));
    EXPECT_THAT(text, HasText("3 751,50"));
    EXPECT_FALSE(text.contains("Aktivní")) << "a check box does not print";
    ui.press("Konec");

    // A column past the page's edge is left out with those after it.
    ui.start([&] {
        ColumnLayout wide = form.grid.layoutOf(*form.grid.findColumn("jmeno"));
        wide.width = 900;
        form.grid.setLayout(*form.grid.findColumn("jmeno"), wide);
    });
    printFromMenu(form);
    ui.press("OK");
    const QString narrow = print();
    EXPECT_THAT(narrow, HasText("U1"));
    EXPECT_FALSE(narrow.contains("Pacient") || narrow.contains("Poznámka"));
    EXPECT_THAT(narrow, HasText("Účty pacientů")) << "the title whole above a narrow column";
    ui.press("Konec");
    printFromMenu(form);
    ui.press("na šířku");
    ui.press("Legal     (216 x 356 mm)");
    ui.press("OK");
    EXPECT_THAT(print(), HasText("Č. účtu Pacient Částka"));
    ui.press("Konec");
}

TEST_F(GridPrint, StornoOfThePageEndsThePrint)
{
    auto& form = ui.open<AccountList>(table);
    printFromMenu(form);
    ui.press("Storno");
    EXPECT_EQ(ui.title(), "Účty pacientů");
    EXPECT_TRUE(printers->jobs.empty());
}

TEST_F(GridPrint, NothingPrintableIsSaidSo)
{
    auto& form = ui.open<AccountList>(table);
    ui.start([&] {
        for (const char* name : {"cislo", "jmeno", "castka", "poznamka"})
            form.grid.setShown(*form.grid.findColumn(name), false);
    });
    printFromMenu(form);
    ui.press("OK");
    ui.answer("Sestava nemá žádný tisknutelný sloupec.");
}

TEST_F(GridPrint, AShortNumericHeaderEndsWithItsField)
{
    auto& form = ui.open<AccountList>(table);
    GridLayout layout;
    ui.start([&] { layout = reportmake_ng(form.grid, {}); });
    const auto rightEdge = [&](const QString& content) {
        const QRegularExpression line("text ([0-9.]+),[0-9.]+ ([0-9.]+) \\{" + QRegularExpression::escape(content));
        const QRegularExpressionMatch match = line.match(layout.text);
        EXPECT_TRUE(match.hasMatch()) << content.toStdString();
        return match.captured(1).toDouble() + match.captured(2).toDouble();
    };
    EXPECT_NEAR(rightEdge("H3}"), rightEdge("F3|2}"), 0.02);
    EXPECT_EQ(exportNameOf(*form.grid.findColumn("cislo")), "C__uctu");
    // The check box is left out, and the remark no longer fits an upright A4.
    EXPECT_EQ(layout.columns, QList<int>({0, 1, 2}));
}

TEST_F(GridPrint, TheLayoutTakesTheGridsFontsAndTheCaptionAsLoaded)
{
    auto& form = ui.open<AccountList>(table);
    GridLayout layout;
    ui.start([&] {
        form.grid.view().setFont(QFont("DejaVu Serif", 11));
        QFont heading("DejaVu Sans", 10);
        heading.setItalic(true);
        form.grid.view().horizontalHeader()->setFont(heading);
        layout = reportmake_ng(form.grid, {.scale = 2});
    });
    EXPECT_THAT(layout.text, HasText("{H1} font=\"DejaVu Sans\" size=20 italic\n"));
    EXPECT_THAT(layout.text, HasText("{F1} font=\"DejaVu Serif\" size=22 left"));
    EXPECT_FALSE(layout.text.contains("{H1} font=\"DejaVu Sans\" size=20 bold"));

    ui.start([&] { form.setWindowTitle("Účty pacientů - U1"); });
    printFromMenu(form);
    ui.press("OK");
    const QString text = print();
    EXPECT_THAT(text, HasText("Účty pacientů"));
    EXPECT_FALSE(text.contains("U1 Strana")) << "the caption as it was when the window opened";
    EXPECT_FALSE(text.contains("pacientů - U1"));
    ui.press("Konec");
}

TEST_F(GridPrint, ThePageNumberGroupsItsThousands)
{
    Cursor pages = Cursor::temporary(TableDef{"cSestava", {{"F1", FieldType::Integer}}});
    for (int page = 1; page <= 1000; ++page)
        pages.append(pages.blank().set("F1", page));
    pages.first();
    // The page number exactly as the generated layouts print it, one record to a page.
    const QString page = reportmake_ng(ui.open<AccountList>(table).grid, {}).text.section('\n', 4, 4);
    ASSERT_TRUE(page.contains("Strana č. {_pageno|0}"));
    ship({{"stranky.report", "band pageheader\n" + page.toUtf8() + "\nband detail newpage\ntext 0,0 20 {F1}\n"}});
    EXPECT_THAT(reportText({"stranky", "", &pages}), HasText("Strana č. 1 000"));
}

TEST(TextWidth, IsMeasuredInScreenPixelsAsItComes)
{
    const double plain = get_text_width("Strana č. 99 999", "Arial", 8, 0);
    EXPECT_GT(plain, 50);
    EXPECT_LT(plain, 110);
    EXPECT_GT(get_text_width("Strana č. 99 999", "Arial", 8, 1), plain);
    EXPECT_NEAR(get_text_width("ab", "Arial", 16, 0), 2 * get_text_width("ab", "Arial", 8, 0), 0.1);
    EXPECT_NE(plain, std::round(plain)) << "no rounding";
    EXPECT_EQ(get_text_width("a", "", 8, 0), -1);
    EXPECT_EQ(get_text_width("a", "Arial", 0, 0), -1);
}

TEST(Rounding, GoesToThePlaceInTheDirectionAsked)
{
    struct Case {
        const char* value;
        int places;
        const char* direction;
        const char* result;
    };
    const Case cases[] = {
        {"1.10", 2, "UP", "1.10"},
        {"1.15", 2, "DOWN", "1.15"},
        {"0.001", 2, "UP", "0.01"},
        {"0.009", 2, "DOWN", "0"},
        {"4567.891", 2, "DOWN", "4567.89"},
        {"4567.881", 2, "UP", "4567.89"},
        {"4599", -2, "DOWN", "4500"},
        {"4501", -2, "UP", "4600"},
        {"-0.001", 2, "UP", "-0.01"},
        {"-4501", -2, "DOWN", "-4500"},
        {"2.5", 0, "up", "3"},
        {"-2.5", 0, "", "-3"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(zaokr(*Decimal::parse(QString(each.value)), each.places, each.direction),
                  *Decimal::parse(QString(each.result)))
            << each.value << " " << each.places << " " << each.direction;
    EXPECT_EQ(zaokr("449.5"_d, -2), "400"_d);
    EXPECT_EQ(zaokr("450"_d, -2), "500"_d);
    EXPECT_EQ(zaokr("567.5"_d, 0), "568"_d);
}

} // namespace
} // namespace zepir
