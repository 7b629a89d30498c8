#include "framework/config/dialogs/dlgconfdealer.h"
#include "framework/config/dialogs/module.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/firms/module.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/station/station.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace zepir {
namespace {

struct Customization : testing::Test {
    Customization()
    {
        registerConfigDialogs();
        registerFirms();
        oApp.sys_pltf_runtime = false; // a development run saves without the service code
    }

    FakeClock clock;
    Station station;
    Driver ui;
};

void openCustomization(Driver& ui)
{
    ui.start([] { menuActions().run("cfg_customization"); });
    EXPECT_EQ(ui.title(), "Přizpůsobení produktu");
}

TEST_F(Customization, TheLockedSwitchGivesWayOnlyAfterSevenPressesAndAQuestion)
{
    openCustomization(ui);
    ui.page("Systém");
    ui.picture("system");
    for (int press = 0; press < 7; ++press)
        ui.press("lZibDisIncrNG");
    EXPECT_FALSE(ui.isChecked("lZibDisIncrNG"));
    ui.press("lZibDisIncrNG");
    ui.answer("Opravdu na této změně výchozího nastavení trváte?", "Ne");
    EXPECT_FALSE(ui.isChecked("lZibDisIncrNG"));
    ui.press("lZibDisIncrNG");
    ui.answer("Opravdu na této změně výchozího nastavení trváte?", "Ano");
    EXPECT_TRUE(ui.isChecked("lZibDisIncrNG"));
    ui.press("OK");
    EXPECT_TRUE(aplconfig.lZibDisIncrNG());
}

TEST_F(Customization, TheFirmsPageTellsOfTheWordIndexsLastRebuild)
{
    openCustomization(ui);
    ui.page("Firma");
    EXPECT_EQ(ui.text("lblFullText"), "FullText dosud nebyl vytvořen");
    ui.press("Storno");
    ASSERT_OK(firconfig.dZibFullTextDatum.save(QDate(2025, 3, 7)));
    openCustomization(ui);
    ui.page("Firma");
    EXPECT_EQ(ui.text("lblFullText"), "Verze FullTextu: 07.03.2025");
    ui.press("Storno");
}

TEST_F(Customization, TelemetryIsHeldBackForNinetyDays)
{
    EXPECT_EQ(telemetrySuspendedUntil(QDate(2025, 4, 5)), QDate(2025, 7, 4));
    EXPECT_TRUE(isTelemetrySuspended(QDate(2025, 7, 4), QDate(2025, 7, 4)));
    EXPECT_FALSE(isTelemetrySuspended(QDate(2025, 7, 4), QDate(2025, 7, 5)));
    EXPECT_FALSE(isTelemetrySuspended(QDate(), QDate(2025, 7, 5)));

    openCustomization(ui);
    ui.page("Systém");
    EXPECT_FALSE(ui.isChecked("chkSuspTelemetry"));
    ui.check("chkSuspTelemetry");
    ui.press("OK");
    EXPECT_EQ(aplconfig.dZibSuspTelemetry(), QDate(2025, 7, 4));
    openCustomization(ui);
    ui.page("Systém");
    EXPECT_TRUE(ui.isChecked("chkSuspTelemetry"));
    ui.check("chkSuspTelemetry", false);
    ui.press("OK");
    EXPECT_EQ(aplconfig.dZibSuspTelemetry(), QDate());
}

TEST_F(Customization, TheFileNameTemplateRefusesWhatNoFileNameMayHold)
{
    openCustomization(ui);
    ui.page("Firma");
    ui.type("cZibFileTmpl", "%A:%I/x");
    EXPECT_EQ(ui.text("cZibFileTmpl"), "%A%Ix");
    ui.page("Aplikace");
    ui.check("llEetPlayground");
    ui.press("Storno");
    EXPECT_EQ(firconfig.cZibFileTmpl(), "%A_%I_%D-%T");
    EXPECT_TRUE(oApp.oMojeAplikace->llEetPlayground) << "for the rest of the run, whatever the button";
}

/// The service staff's answer to the challenge on the screen.
TEST_F(Customization, OutsideADevelopmentRunOnlyTheServiceCodeSaves)
{
    oApp.sys_pltf_runtime = true;
    setInstallation("security/serviceSecret", "tajemství");
    openCustomization(ui);
    ui.page("Systém");
    ui.check("Stress tester");
    ui.press("OK");
    ui.type("Zibtxtodpoved", "0000000000");
    ui.press("OK");
    ui.answer("Tento kód není správný.");
    ui.press("Storno");
    EXPECT_EQ(ui.title(), "Přizpůsobení produktu");
    EXPECT_FALSE(aplconfig.lZibStressTest()) << "a wrong code saves nothing";
    ui.press("OK");
    ui.type("Zibtxtodpoved", serviceCodeFor(ui.text("Zibtxtdotaz"), "tajemství"));
    ui.press("OK");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_TRUE(aplconfig.lZibStressTest());
}

} // namespace
} // namespace zepir
