#include "framework/app/desktop.h"
#include "framework/app/greetings.h"
#include "framework/app/main_window.h"
#include "framework/config/dialogs/tmrscheduler.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/status.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/dialogs/frmpopup.h"
#include "platform/widgets/panel.h"
#include "support/program/program.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace zepir {
namespace {

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() { program.firstStart(); }

    FakeClock clock;
    Program program;
    Driver& ui = program.ui;
};

TEST_F(MainWindowTest, TheVersionLineNamesTheKindsOfInstallationInTheirOrder)
{
    oApp.sys_pltf_developer = true;
    oApp.sys_pltf_betauser = true;
    oApp.sys_pltf_dealer = true;
    MainWindow& window = static_cast<MainWindow&>(*oApp.mainWindow);
    const QString version = oApp.oMojeAplikace->cVerzeProduktu;
    // The firm choice wrote it before and after it found the data source.
    window.vypis_verze();
    EXPECT_THAT(oApp.mdiArea->accessibleDescription(), HasText(" verze (" + version + ") DEVELOPER BETAUSER DEALER "));
    program.leavePractice();
    EXPECT_THAT(oApp.mdiArea->accessibleDescription(), HasText(" verze (" + version + ") "));
    window.removeVersionLine();
    EXPECT_EQ(oApp.mdiArea->accessibleDescription(), "");
    window.vypis_verze();
    EXPECT_THAT(oApp.mdiArea->accessibleDescription(), HasText(" verze " + version + " DEVELOPER BETAUSER DEALER "));
}

TEST_F(MainWindowTest, TheWorkingDateShowsInTheTitleAndGoesIntoFields)
{
    ui.press("statusDate");
    ui.keys("1.2.2025");
    ui.press("OK");
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText(" <<< pracovní datum 01.02.2025 >>>"));
    EXPECT_EQ(ui.text("statusDate"), "1.2.2025");

    QString note;
    QDate day;
    int count = 7;
    bool paid = true;
    dlgwiz dialog("dlgpole");
    dialog.body().field("Poznámka", note);
    dialog.body().field("Den", day);
    dialog.body().field("Počet", count);
    dialog.body().check("Zaplaceno", paid);
    ui.show(dialog);
    ui.keys("dne ");
    ui.key(Qt::Key_F4);
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_F5);
    dialog.findChild<QCalendarWidget*>()->setSelectedDate(QDate(2025, 2, 2));
    ui.key(Qt::Key_F5, Qt::ShiftModifier);
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_F4);
    EXPECT_EQ(ui.notice(), "Funkci nelze použít v tomto poli!");
    ui.key(Qt::Key_F4, Qt::ShiftModifier);
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_F4, Qt::ShiftModifier);
    ui.press("OK");
    EXPECT_EQ(note, "dne 01.02.2025");
    EXPECT_EQ(day, QDate(2025, 2, 2));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(paid);
}

TEST_F(MainWindowTest, TheCalculatorWritesBackIntoTheField)
{
    QString note;
    int count = 7;
    std::vector<int> checked;
    dlgwiz dialog("dlgpole");
    dialog.body().field("Poznámka", note);
    dialog.body().field("Počet", count).onChange([&] { checked.push_back(count); });
    ui.show(dialog);
    ui.keys("cena ");
    ui.key(Qt::Key_F3, Qt::ShiftModifier);
    ui.key(Qt::Key_F3);
    ui.keys("12,5*8");
    ui.key(Qt::Key_Return);
    ui.picture("zibcalc_result");
    ui.key(Qt::Key_F3, Qt::ShiftModifier);
    ui.key(Qt::Key_Tab);

    ui.key(Qt::Key_F3);
    ui.keys("/6=");
    ui.key(Qt::Key_Escape);
    ui.key(Qt::Key_F3);
    EXPECT_EQ(ui.text("disp"), "16,66666667");
    ui.press("disp");
    EXPECT_EQ(checked, std::vector{17});

    ui.key(Qt::Key_F3);
    ui.keys("9999999999999999");
    ui.key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_THAT(ui.notice(), HasText("nevejde"));
    ui.press("OK");
    EXPECT_EQ(note, "cena 100");
    EXPECT_EQ(count, 17);

    ui.menu("Nástroje|Kalkulačka");
    ui.closeWindow();
    ui.key(Qt::Key_F3);
    EXPECT_EQ(ui.text("disp"), "0,00") << "the close box forgets everything";
}

TEST_F(MainWindowTest, TheCalculatorWritesAfterTheTextOfABoxOfLines)
{
    QString filled = "Cena  ";
    QString empty;
    dlgwiz dialog("dlgpole");
    dialog.body().memo("Popis", filled).named("edtFilled");
    dialog.body().memo("Poznámka", empty).named("edtEmpty");
    ui.show(dialog);
    for (const char* box : {"edtFilled", "edtEmpty"}) {
        ui.press(box);
        ui.key(Qt::Key_F3);
        ui.keys("123,5");
        ui.key(Qt::Key_Return);
        ui.press("disp");
    }
    ui.press("OK");
    EXPECT_EQ(filled, "Cena 123,5");
    EXPECT_EQ(empty, "123,5");
}

TEST_F(MainWindowTest, TheSupportPanelStartsTheRemoteHelp)
{
    ui.press("statusSupport");
    ui.answer("Nepodařilo se najít program");
}

TEST_F(MainWindowTest, TheIdleCountdownShowsWithoutHoldingTheProgram)
{
    aplconfig.lZibGdprAutolck.set(true);
    clock.advance(std::chrono::seconds(100));
    const auto before = Clock::ticks();
    statusText("Karta pacienta");
    oApp.oScheduler->Timer();
    const QStatusBar& bar = *oApp.mainWindow->statusBar();
    EXPECT_EQ(bar.currentMessage(), "Timeout nastane za :         500,00 sec.");
    EXPECT_EQ(Clock::ticks(), before);
    ui.waitUntil([&] { return bar.currentMessage() == "Karta pacienta"; });
}

TEST_F(MainWindowTest, AnUnsavedRecordHoldsThePracticeOpen)
{
    ui.menu("Číselníky|Diagnózy MKN-10");
    ui.key(Qt::Key_N, Qt::ControlModifier);
    ui.keys("X99");
    ui.start([] { oApp.mainWindow->close(); });
    ui.answer("Opravdu si přejete uzavřít formuláře", "Ano");
    ui.answer("Chcete uložit změny?", "Storno");
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 1);
}

TEST_F(MainWindowTest, TheStatusDisplayLastsAsLongAsTheEdit)
{
    ui.menu("Číselníky|Diagnózy MKN-10");
    ui.key(Qt::Key_N, Qt::ControlModifier);
    frmpopup& display = frmpopup::instance();
    display.setCastka(-1500);
    EXPECT_EQ(display.findChild<QLabel*>("Ziblbltext")->text(), "-1 500,00 Kč ");
    EXPECT_TRUE(display.isVisible());
    ui.key(Qt::Key_Escape);
    ui.answer("odmítnout změny", "Ano");
    EXPECT_FALSE(display.isVisible());
}

TEST_F(MainWindowTest, TheBackgroundFollowsTheUsersChoice)
{
    const auto& desktop = ui.find<Desktop>("desktop");
    QString name;
    ui.start([&] { spustodlg("dlg_sel_bg", &name); });
    ui.press("img_bg03");
    uziconfig.cZibPozadiJmeno.set(name);
    menuActions().run("change_bg");
    EXPECT_THAT(desktop.picture(), HasText("pozadi-03"));
    uziconfig.lZibPozadi.set(false);
    menuActions().run("change_bg");
    EXPECT_EQ(desktop.picture(), "");
}

TEST_F(MainWindowTest, TheWelcomePictureGoesAtAClickAndComesBackOnlyWhenSwitchedOn)
{
    EXPECT_FALSE(uziconfig.lZibUvod()) << "seen at the first login";
    ui.start(showWelcomePicture);
    EXPECT_FALSE(ui.has("imgVitejte"));
    ASSERT_OK(uziconfig.lZibUvod.save(true));
    ui.start(showWelcomePicture);
    EXPECT_EQ(ui.title(), "Vítejte v programu firmy ORMELA a.s.");
    ui.press("imgVitejte");
    EXPECT_FALSE(ui.has("imgVitejte"));
    EXPECT_FALSE(uziconfig.lZibUvod());
}

TEST_F(MainWindowTest, HelpAndTheAboutBoxesOpen)
{
    ui.key(Qt::Key_F1);
    EXPECT_THAT(ui.text("helpText"), HasText("Nápověda"));
    ui.press("Zavřít");
    ui.menu("Nápověda|O programu");
    ui.answer("Verze: 2027.1.0", "System Info");
    ui.answer(firconfig.cZibGuid(), "Zpět");
    ui.press("OK");
    ui.menu("Nápověda|O výrobci");
    ui.answer("ORMELA a.s.");
}

} // namespace
} // namespace zepir
