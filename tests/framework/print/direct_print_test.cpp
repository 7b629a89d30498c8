#include "fixture.h"

#include "framework/print/direct_print.h"
#include "framework/print/dlgtisk.h"
#include "tables/ravarodi.h"

#include <QPrinter>

namespace zepir {
namespace {

using DirectPrint = PrintTest;

TEST(PrinterSettings, CopiesReplaceEveryLineOfThemAndEmptyLinesGo)
{
    const std::pair<QString, QString> cases[] = {
        {"DRIVER=winspool\r\nCOPIES=1\r\n\r\nDUPLEX=1\r\nCOPIES=4\r\n",
         "DRIVER=winspool\r\nCOPIES=3\r\nDUPLEX=1\r\nCOPIES=3\r\n"},
        {"ORIENTATION=2\r\n\r\n", "ORIENTATION=2\r\nCOPIES=3\r\n"},
        {"", "COPIES=3\r\n"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(pocetkopii(before, 3), after) << before.toStdString();

    DriverValues values{1, 9, 2970, 2100, 100, 1, -1, 600, 2, -1, 600, -1, 0};
    EXPECT_EQ(dej_tiskparam("Ordinace", "Místně: LPT1", values),
              "DRIVER=winspool\r\nDEVICE=Ordinace\r\nOUTPUT=Místně: LPT1\r\nORIENTATION=1\r\nPAPERSIZE=9\r\n"
              "PAPERLENGTH=2970\r\nPAPERWIDTH=2100\r\nSCALE=100\r\nCOPIES=1\r\nPRINTQUALITY=600\r\nCOLOR=2\r\n"
              "YRESOLUTION=600\r\nCOLLATE=0\r\n");

    QPrinter printer;
    applyPrinterSettings(printer, "COPIES=2\r\nORIENTATION=2\r\nDUPLEX=2\r\n");
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(driverValues(printer)[0], 2);
}

TEST_F(DirectPrint, RunsWithoutAPreparedDocumentAndWarnsOfAnEmptyOne)
{
    aplconfig.lZibPrinting2014.set(false);
    open({"cisel", "Výpis diagnóz", &diagnoses, JDG4::kod == "X"});
    ui.press("Tisk");
    ui.answer("Sestava neobsahuje žádné položky!");
    EXPECT_FALSE(fileExists(printers->jobs.back().pdf)) << "nothing is printed";
    ui.press("Konec");

    openDiagnoses();
    ui.press("Náhled");
    EXPECT_EQ(ui.title(), "Prohlížení sestavy");
    ui.closeWindow();
    EXPECT_TRUE(ui.hasFocus("cmdZrus"));
    turnTo(Qt::Key_T);
    ui.enter("spnPocet", "2");
    ui.press("cmdTisk");
    EXPECT_EQ(pdfText(printers->jobs.back().pdf).count("Počet položek: 120"), 2);
}

TEST_F(DirectPrint, JournalsEachPreviewAndPrintAsThePreparedWayDoes)
{
    ship({{"sledovana.report", "@Nazev Sledovaná\n@zurnal\nrow \"{kod}\""}});
    aplconfig.lZibPrinting2014.set(false);
    aplconfig.lZibGdprMoniUsr.set(true);
    open({.report = "sledovana", .cursor = &diagnoses});
    ui.press("Náhled");
    EXPECT_EQ(ui.title(), "Prohlížení sestavy");
    ui.closeWindow();
    turnTo(Qt::Key_T);
    ui.press("cmdTisk");
    ui.press("Konec");
    QStringList actions;
    for (const auto& row : station.db().rows<RAVARODI>())
        actions << row[RAVARODI::akce];
    EXPECT_THAT(actions, testing::ElementsAre("Sledovaná - náhled sestavy", "Sledovaná - tisk sestavy"));
}

TEST_F(DirectPrint, TheEmptyReportTestLooksAtTheCallersRecords)
{
    bool isEmpty = false;
    ui.start([&] { isEmpty = dlgtisk::jeprazdna({"cisel", "Výpis diagnóz", &diagnoses, JDG4::kod == "X"}); });
    ui.answer("Sestava neobsahuje žádné položky!");
    EXPECT_TRUE(isEmpty);
    for (const auto& [report, title] : {std::pair("cisel", "Výpis číselníku"), {"neni", "Tisková sestava"}}) {
        ui.start([&] { dlgtisk::jeprazdna({report, "", &diagnoses, JDG4::kod == "X"}); });
        EXPECT_EQ(ui.title(), title) << report;
        ui.answer("Sestava neobsahuje žádné položky!");
    }
    EXPECT_FALSE(dlgtisk::jeprazdna({"cisel", "Výpis diagnóz", &diagnoses, JDG4::kod == "A101"}));
    EXPECT_FALSE(dlgtisk::jeprazdna({"cisel"})) << "without records of the caller's or of the catalogue's";
}

} // namespace
} // namespace zepir
