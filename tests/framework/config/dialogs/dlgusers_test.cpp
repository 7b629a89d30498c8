#include "framework/config/dialogs/module.h"
#include "framework/config/users.h"
#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/rights.h"
#include "framework/ui/grid/zibgrd.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

namespace zepir {
namespace {

TEST(ActiveUsersDialog, ListsThisPracticesActiveUsersOrEverybody)
{
    const Station station;
    registerConfigDialogs();
    Driver ui;
    ui.start([] { menuActions().run("showusers"); });
    ui.answer("Tato funkce není momentálně k dispozici!");

    oApp.oUsers = std::make_shared<users>(station.commonFolder());
    ASSERT_OK(oApp.oUsers->po_loginu());
    ASSERT_OK(oApp.oUsers->po_exitu());
    station.logInAs("lekar");
    ASSERT_OK(oApp.oUsers->po_loginu());

    ui.start([] { menuActions().run("showusers"); });
    const Cursor& list = zibgrd::of(&ui.widget("zibgrd1"))->cursor();
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.get<QString>("Uzivatel"), "lekar");
    ui.check("Všechna přihlášení");
    EXPECT_EQ(list.count(), 2);
    EXPECT_NE(ui.text("Naposled odhlášen"), "");
    ui.press("Ukončit");
}

TEST(ActiveUsersDialog, ExportsOnlyForTheAdministrator)
{
    const Station station;
    registerConfigDialogs();
    Driver ui;
    oApp.oUsers = std::make_shared<users>(station.commonFolder());
    station.logInAs("lekar");
    ASSERT_OK(oApp.oUsers->po_loginu());

    ui.start([] { menuActions().run("showusers"); });
    zibgrd* grid = zibgrd::of(&ui.widget("zibgrd1"));
    ui.start([grid] { grid->export2excel(); });
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    ui.press("Ukončit");

    station.logInAs(kSpravce);
    ui.start([] { menuActions().run("showusers"); });
    EXPECT_TRUE(zibgrd::of(&ui.widget("zibgrd1"))->mayExport());
    ui.press("Ukončit");
}

} // namespace
} // namespace zepir
