#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/print/module.h"
#include "framework/ui/base/zibdlg.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "practice/patients/karta.h"
#include "practice/patients/module.h"
#include "practice/prints/module.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/surgery/surgery.h"
#include "tables/karta.h"

#include <QScopeGuard>

namespace zepir {
namespace {

struct Standing : Surgery {
    Standing()
    {
        registerPatients();
        registerPrint();
        registerPrints();
        // The nurse works at 85 in the card index, as the administrator stored it.
        config rights = loadConfig(Level::Rights, oApp.oZumpa, "sestra").orThrow();
        rights.set(uprava.iZibKartot, int(Access::PrintPersonalData));
        uloz_prava(rights, oApp.oZumpa, "sestra").orThrow();
        station.logInAs("sestra");
        errorHooks().quit = [this] { ++quits; };
    }

    void TearDown() override
    {
        errorHooks().quit = {};
        Surgery::TearDown();
    }

    void openCards()
    {
        ui.start([] { oApp.oSession->spustform("Karta"); });
    }

    /// The administrator's station, with its own handle of the practice's settings.
    Patient patient = addPatient();
    std::shared_ptr<zumpa> administrators = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    int quits = 0;
    FakePrinters printers;
    Driver ui;
};

TEST_F(Standing, ALevelLoweredAtAnotherStationHoldsFromTheNextWindow)
{
    openCards();
    EXPECT_TRUE(ui.window().isVisible());
    ui.closeWindow();

    lowestRights(administrators, "sestra").orThrow();
    openCards();
    ui.answer("nepovolují vstup");
    ui.start([] { menuActions().run("soupis"); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky");
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(quits, 0);
}

TEST_F(Standing, AUserRemovedAtAnotherStationIsToldAtTheNextWindowAndTheProgramEnds)
{
    ASSERT_TRUE(zrusuziv(*administrators, "sestra"));
    for (const auto& next : std::vector<std::function<void()>>{[] { oApp.oSession->spustform("Karta"); },
                                                               [] { menuActions().run("soupis"); }}) {
        ui.start(next);
        ui.answer("Uživatel sestra byl mezitím zrušen. Program bude ukončen.");
        EXPECT_TRUE(ui.hasReturned());
    }
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 0);
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(Standing, AWindowAlreadyOpenHoldsAUserToHisRightsAsTheyStandNow)
{
    // Lowered while editing the card: the save is refused, and what she typed stays in the box.
    openCards();
    ui.page("Karta");
    ui.start([&] { dynamic_cast<frmKarta&>(ui.window()).pressButton("zmena"); });
    ui.enter("PSČ", "56201");
    lowestRights(administrators, "sestra").orThrow();
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_EQ(ui.text("PSČ"), "562 01");
    EXPECT_EQ(db.find(KARTA::rod_cis, "80-01-01/1238").value()[KARTA::psc], "");
    EXPECT_EQ(quits, 0);
}

TEST_F(Standing, AListsExportAsksTheLevelAsAnotherStationHasStoredIt)
{
    const FakeDesktop desktop;
    openCards();
    lowestRights(administrators, "sestra").orThrow();
    zibgrd& list = *zibgrd::of(&ui.widget("Zibgrd1"));
    ui.start([&] { list.export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_TRUE(listFiles(documentsFolder(), "gridexcel*").isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Standing, APrintFromAWindowAlreadyOpenAsksTheLevelAsItStandsNow)
{
    addAccount(patient);
    openCards();
    ui.page("Účty (F9)");
    lowestRights(administrators, "sestra").orThrow();
    ui.press("Tisk účtu...");
    ui.answer("Pro uskutečnění této operace nemáte dostatečné oprávnění!");
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(Standing, ThePrintDialogAsksTheLevelAsItStandsWhenItPrints)
{
    // Under protection the patients' list needs her level in the card index, which she had when the dialog opened.
    registerPersonalDataRules();
    aplconfig.lZibGdpr.set(true);
    const auto unprotected = qScopeGuard([] { aplconfig.lZibGdpr.set(false); });
    ui.start([] { menuActions().run("soupis"); });
    lowestRights(administrators, "sestra").orThrow();
    ui.press("cmdTisk");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky");
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(Standing, AUserRemovedWhileTheCardIsOpenIsToldAtItsNextPage)
{
    openCards();
    ASSERT_TRUE(zrusuziv(*administrators, "sestra"));
    ui.page("Karta");
    ui.answer("Uživatel sestra byl mezitím zrušen. Program bude ukončen.");
    EXPECT_EQ(quits, 1);
}

TEST_F(Standing, ADialogThatCodeOpensAsksTheUsersStandingFirst)
{
    ASSERT_TRUE(zrusuziv(*administrators, "sestra"));
    bool ran = true;
    ui.start([&] { ran = zibdlg("pokus", "Pokus").run(); });
    ui.answer("Uživatel sestra byl mezitím zrušen. Program bude ukončen.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(ran);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace zepir
