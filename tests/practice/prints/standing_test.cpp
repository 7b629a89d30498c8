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
#include "tables/chorob.h"
#include "tables/karta.h"

#include <QScopeGuard>
#include <QTabWidget>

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
    frmKarta& card() { return dynamic_cast<frmKarta&>(ui.window()); }
    void press(const QString& button)
    {
        ui.start([&] { card().pressButton(button); });
    }

    /// At the administrator's station: she keeps the right to reports, so that only her levels refuse a print.
    void lowerKeepingReports()
    {
        lowestRights(administrators, "sestra").orThrow();
        storeHerRight(uprava.lZibTiskSes, true);
    }
    template <class Key, class Value>
    void storeHerRight(const Key& key, const Value& value)
    {
        config rights = loadConfig(Level::Rights, administrators, "sestra").orThrow();
        rights.set(key, value);
        uloz_prava(rights, administrators, "sestra").orThrow();
    }
    void removeHer() { ASSERT_TRUE(zrusuziv(*administrators, "sestra")); }
    bool cardStored() const { return db.find(KARTA::rod_cis, "80-01-01/1238").has_value(); }

    static constexpr char kRefused[] = "Pro uskutečnění této operace nemáte dostatečné oprávnění!";
    static constexpr char kRemoved[] = "Uživatel sestra byl mezitím zrušen. Program bude ukončen.";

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
    lowerKeepingReports();
    ui.press("cmdTisk");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky");
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(Standing, AnOpenPrintDialogAsksTheRightToReportsAtEachWayOut)
{
    const FakeDesktop desktop;
    ui.start([] { menuActions().run("soupis"); });
    storeHerRight(uprava.lZibTiskSes, false);
    for (const char* way : {"cmdTisk", "cmdPreview"}) {
        ui.press(way);
        ui.answer(kRefused);
    }
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    ui.press("cmdZrus");
}

TEST_F(Standing, AnOpenCardsDeleteAsksTheStandingAsItRunsAndAfterItsQuestion)
{
    openCards();
    lowestRights(administrators, "sestra").orThrow();
    press("vymazh");
    ui.answer(kRefused);
    EXPECT_TRUE(cardStored());

    // Lowered while the question stood open: the card is her window in the surgery.
    for (const Right* area : {&uprava.iZibKartot, &uprava.iZibOrdin})
        storeHerRight(*area, int(Access::Unlimited));
    press("vymazh");
    storeHerRight(uprava.iZibOrdin, int(Access::EditAll));
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ui.answer(kRefused);
    EXPECT_TRUE(cardStored());

    // Removed: she is told, and nothing goes.
    removeHer();
    press("vymazh");
    ui.answer(kRemoved);
    EXPECT_TRUE(cardStored());
    EXPECT_EQ(quits, 1);
}

TEST_F(Standing, ASaveThatChangesOnlyLinesAsksTheStandingAsItStandsNow)
{
    openCards();
    ui.key(Qt::Key_F11);
    press("zmena");
    press("pridejv");
    ui.keys("Angina");
    storeHerRight(uprava.iZibOrdin, int(Access::View));
    press("uloz");
    ui.answer(kRefused);
    EXPECT_FALSE(db.rows<CHOROB>().exists());

    removeHer();
    press("uloz");
    ui.answer(kRemoved);
    EXPECT_FALSE(db.rows<CHOROB>().exists());
}

TEST_F(Standing, ThePracticesRowsAreWrittenAtTheLevelAsItStandsDeletesToo)
{
    // What writes without a window of its own is held to the level as the stations share it now.
    lowestRights(administrators, "sestra").orThrow();
    const Status deleted = db.transact([&] { db.matching(KARTA::rod_cis, "80-01-01/1238").remove(); });
    EXPECT_EQ(deleted.error().text, kRefused);
    EXPECT_TRUE(cardStored());
    storeHerRight(uprava.iZibKartot, int(Access::Unlimited));
    EXPECT_OK(db.transact([&] { db.matching(KARTA::rod_cis, "80-01-01/1238").set(KARTA::psc, "56201"); }));
    removeHer();
    EXPECT_FALSE(db.transact([&] { db.matching(KARTA::rod_cis, "80-01-01/1238").set(KARTA::psc, "11000"); }));
    EXPECT_EQ(db.find(KARTA::rod_cis, "80-01-01/1238").value()[KARTA::psc], "56201");
}

TEST_F(Standing, ARecordsPageThatTheLevelNoLongerAllowsIsWithdrawn)
{
    station.add(RecordOf<CHOROB>()
                    .set(CHOROB::id_hlava, patient[KARTA::id])
                    .set(CHOROB::rod_cis, patient[KARTA::rod_cis])
                    .set(CHOROB::text, "Varicella, planá neštovice."));
    // The card index is her window, and the surgery a part of it.
    storeHerRight(uprava.iZibOrdin, int(Access::EditAll));
    openCards();
    storeHerRight(uprava.iZibOrdin, int(Access::None));
    ui.key(Qt::Key_F11);
    ui.answer(kRefused);
    EXPECT_FALSE(ui.window().findChild<QWidget*>("grdChorob")->isVisible());
    auto& pages = ui.find<QTabWidget>("Zibpgf1");
    EXPECT_NE(pages.tabText(pages.currentIndex()), "Chorobopis (F11)");
    for (int page = 0; page < pages.count(); ++page)
        if (pages.tabText(page).startsWith("Chorobopis"))
            EXPECT_FALSE(pages.isTabVisible(page));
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
