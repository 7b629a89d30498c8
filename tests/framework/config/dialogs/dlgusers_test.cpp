#include "framework/config/dialogs/module.h"
#include "framework/config/users.h"
#include "framework/context/registry.h"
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

} // namespace
} // namespace zepir
