#include "agenda_fixture.h"
#include "framework/ui/agenda/toolbar_client.h"
#include "framework/ui/grid/grid_reports.h"
#include "framework/ui/grid/zibgrd.h"

namespace zepir {
namespace {

class PrintMenu : public Agenda {
protected:
    PrintMenu()
    {
        oApp.datovy_zdroj = station.dataSource();
        reportPrinter() = [this](zibgrd& grid, ReportDefinition& definition) {
            printedTitle = definition.cTitle;
            printedColumns = shown(grid);
        };
    }
    ~PrintMenu() override { reportPrinter() = nullptr; }

    static QStringList shown(zibgrd& grid)
    {
        QStringList captions;
        for (const GridColumn* column : grid.shownColumns())
            captions << column->caption();
        return captions;
    }

    QString printedTitle;
    QStringList printedColumns;
};

TEST_F(PrintMenu, TheRightClickOnPrintPrintsASavedReportAndGivesTheGridBack)
{
    Accounts& form = open();
    zibgrd& grid = form.Zibgrd1();
    const QStringList userView = shown(grid);
    ui.start([&] {
        grid.setFocus();
        grid.setShown(*grid.shownColumns().back(), false);
        GridReports& reports = reportgrid(grid);
        reports.cReport = "Sestava1";
        reports.cTitle = "Jen čísla";
        ReportDefinition definition;
        reportsource("READ", grid, &definition);
        reportsource("SAVE", grid, &definition);
    });
    ui.answer("Sestava Sestava1 byla uložena");
    ui.start([&] {
        reportsource("REINITIAL", grid);
        grid.setShown(*grid.columns()[1], true);
    });
    ASSERT_EQ(shown(grid), userView);

    ui.start([] { activeToolbarClient()->pressButton("tisk", Gesture::RightClick); });
    ui.menu("Sestava1   Jen čísla");
    EXPECT_EQ(printedTitle, "Jen čísla");
    EXPECT_EQ(printedColumns, userView.mid(0, 1));
    EXPECT_EQ(shown(grid), userView);
    EXPECT_EQ(form.printed, 0);
}

} // namespace
} // namespace zepir
