#include "framework/ui/dialogs/small_dialogs.h"

#include "framework/context/registry.h"
#include "framework/ui/dialogs/dlgprubeh.h"
#include "framework/ui/dialogs/module.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "framework/ui/dialogs/tool_windows.h"
#include "platform/os/files.h"
#include "support/driver/driver.h"
#include "support/driver/inspection.h"
#include "support/station/station.h"

#include <QCoreApplication>
#include <QEnterEvent>

namespace zepir {
namespace {

class SmallDialogs : public testing::Test {
protected:
    FakeClock clock;
    Station station;
    Driver ui;
};

TEST_F(SmallDialogs, PeriodMustMakeSense)
{
    auto& dialog = ui.open<dlgoddojake>();
    dialog.ljedenrok = true;
    ui.enter("txtOd", "6.4.2025");
    ui.press("OK");
    ui.answer("Nesmyslně zadané rozmezí!");
    ui.enter("txtOd", "31.12.2024");
    ui.press("OK");
    ui.answer("Zadejte údaje v rámci kalendářního roku.");
    ui.enter("txtOd", "5.4.2025");
    ui.choose("opgTyp", "Zápisu");
    ui.press("OK");
    EXPECT_EQ(dialog.lnTyp, 3);
    EXPECT_EQ(oApp.oPub.get(publics::cOdDo), "Od 05.04.2025 do 05.04.2025");
    fconfig.nZibMutace.set(3);
    EXPECT_EQ(periodText(dialog.ldOd, dialog.ldDo), "Seit 05.04.2025 bis 05.04.2025");
}

TEST_F(SmallDialogs, CutOffOffersTheFirstOfTheMonth)
{
    auto& dialog = ui.open<dlgvymazdo>();
    ui.press("OK");
    EXPECT_EQ(dialog.ldDo, QDate(2025, 4, 1));
    EXPECT_EQ(oApp.oPub.get(publics::cDo), "Do 01.04.2025");
}

TEST_F(SmallDialogs, WorkingDateNeedsItsRightAndIsJournalled)
{
    ui.open<dlgpracdatum>();
    ui.enter("Nové datum", "");
    EXPECT_THAT(ui.notice(), HasText("Zadané datum je neplatné"));
    ui.type("Nové datum", "31.3.");
    ui.press("OK");
    EXPECT_EQ(workingDate(), QDate(2025, 3, 31));
    EXPECT_THAT(*readFile(oApp.sys_datapath1 + "zurnal.log"), HasText("DATE=31.03.2025"));

    ui.open<dlguziv>();
    EXPECT_EQ(ui.text("Pracovní datum"), "31.03.2025");
    ui.press("OK");

    uprava.lZibZmDatumu.set(false);
    ui.open<dlgpracdatum>();
    EXPECT_FALSE(ui.isEnabled("Nové datum") || ui.isEnabled("OK"));
}

TEST_F(SmallDialogs, SavedReportIsErasedOnlyOnRequest)
{
    const TempFolder folder;
    const QString file = folder.write("sestava.txt", "x");
    ui.open<dlgprintfile>(file);
    ui.key(Qt::Key_Escape);
    EXPECT_TRUE(fileExists(file));
    ui.open<dlgprintfile>(file);
    ui.press("Vymazat");
    EXPECT_FALSE(fileExists(file));
    ui.open<dlgprintfile>(folder.path());
    ui.press("Vymazat");
    ui.answer("Nepodařilo se odstranit soubor s tiskovou sestavou.");
}

TEST_F(SmallDialogs, InputBoxAndReportPropertiesHandBackTheirValues)
{
    auto& box = ui.open<dlginputbox>("Sestava", "Zadejte nadpis:", "Tisk mezisoučtů");
    ui.keys("Přehled\n \n\n");
    EXPECT_EQ(std::tie(box.lRetVal, box.txtValue, box.chkValue), std::tuple(true, "Přehled", true));

    auto& properties = ui.open<dlg_report_props>();
    ui.choose("Rozměr papíru", "Letter");
    ui.type("Levý okraj", "40");
    ui.press("OK");
    EXPECT_EQ(properties.paper, dlg_report_props::Paper::Letter);
    EXPECT_EQ(properties.leftMargin, 35);
}

TEST_F(SmallDialogs, WelcomeLinksToTheNews)
{
    int topic = 0;
    menuActions().add("help", [&] { topic = oApp.oMojeAplikace->nHelpId; });
    ui.open<dlgvitejte>();
    ui.press("Ziblbl6");
    EXPECT_EQ(topic, 100000);
    ui.press("Pokračovat >");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(SmallDialogs, ControlPanelExistsOnceAndSavesNothing)
{
    registerDialogs();
    const QWidget* panel = oApp.oSession->spustoform("frmcpanel");
    EXPECT_EQ(oApp.oSession->spustoform("frmcpanel"), panel);
    ui.check("Nové experimentální výběry");
    EXPECT_TRUE(aconfig.lZibVyberNG());
    ASSERT_OK(oApp.oAConfig.ulozkonfig());
    ASSERT_OK(oApp.oAConfig.dejkonfig());
    EXPECT_FALSE(aconfig.lZibVyberNG());
}

TEST_F(SmallDialogs, CashCountRowAndMagnifier)
{
    int count = 0;
    bool detail = false;
    zibdlg dialog("mince");
    cntminc(dialog.body(), 200, count);
    cmblupa(dialog.body(), detail);
    ui.show(dialog);
    ui.type("Počet", "7");
    ui.press("cmblupa");
    EXPECT_EQ(ui.text("Částka"), "1 400,00");
    EXPECT_TRUE(detail);
    ui.press("OK");
}

TEST_F(SmallDialogs, ATipTellsTestersMoreAndFleesTheMouse)
{
    oApp.sys_pltf_betauser = true;
    auto& tip = ui.open<frmbubble>("Hledám", "tag jmeno");
    EXPECT_THAT(describe(tip), HasText("Hledám (tag jmeno)"));
    QEnterEvent pointer({}, {}, {});
    QCoreApplication::sendEvent(&tip, &pointer);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(SmallDialogs, FileAnimationHoldsNothingUp)
{
    dlgprubeh window(dlgprubeh::Kind::COPY, "Probíhá zakládání databáze...");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(ui.hasWindow());
    savePicture(window, "dlgprubeh");
}

} // namespace
} // namespace zepir
