#include "framework/config/bezp.h"
#include "framework/config/dialogs/tmrscheduler.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/guard.h"
#include "framework/ui/base/zibdlg.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

namespace zepir {
namespace {

using namespace std::chrono_literals;

struct IdleLock : testing::Test {
    IdleLock()
    {
        station.logInAs("lekar");
        ulozheslo(*oApp.oZumpa, "lekar", bezp::dej_hash_string("Tajne"));
        aconfig.lZibGdprAutolck.set(true);
    }

    bool locksAfter(std::chrono::seconds idle)
    {
        clock.advance(idle);
        ui.start([this] { ticker.Timer(); });
        return oApp.llLocked;
    }

    bool unlocksWith(const QString& password)
    {
        ui.type("Heslo", password);
        ui.key(Qt::Key_Return);
        return !oApp.llLocked;
    }

    FakeClock clock;
    Station station;
    tmrscheduler ticker{1h};
    Driver ui;
};

TEST_F(IdleLock, ComesAfterTheLimitAndOnlyTheUsersOwnPasswordOpensIt)
{
    ulozheslo(*oApp.oZumpa, kSpravce, bezp::dej_hash_string("Spravcovo"));
    aconfig.iZibGdprAutoLck.set(60);
    EXPECT_FALSE(locksAfter(60s));
    ASSERT_TRUE(locksAfter(1s));
    ui.key(Qt::Key_Escape);
    for (const QString& other : QStringList{"", "tajne", "Spravcovo", bezp::defaultPassword()})
        EXPECT_FALSE(unlocksWith(other)) << other;
    EXPECT_EQ(ui.text("Heslo"), "");
    EXPECT_TRUE(unlocksWith("Tajne"));
    EXPECT_FALSE(locksAfter(59s));
}

TEST_F(IdleLock, WaitsWhileItIsOffOrADialogIsUp)
{
    ui.open<zibdlg>("dialog");
    EXPECT_FALSE(locksAfter(24h * 60));
    ui.press("Storno");
    aconfig.lZibGdprAutolck.set(false);
    EXPECT_FALSE(locksAfter(1h));
}

TEST_F(IdleLock, ARemovedUserCanOnlyEndTheProgram)
{
    int quits = 0;
    errorHooks().quit = [&] { ++quits; };
    ASSERT_TRUE(locksAfter(1h));
    zrusuziv(*oApp.oZumpa, "lekar");
    EXPECT_FALSE(unlocksWith("cokoli"));
    for (const char* answer : {"Ne", "Ano"}) {
        ui.closeWindow();
        ui.answer("Přejete si ukončit uzamčenou aplikaci?", answer);
    }
    EXPECT_EQ(quits, 1);

    // Back without a password, nothing opens until the administrator gives him one.
    ulozuziv(*oApp.oZumpa, "lekar");
    for (const char* typed : {"cokoli", ""})
        EXPECT_FALSE(unlocksWith(typed)) << typed;
    ulozheslo(*oApp.oZumpa, "lekar", bezp::dej_hash_string("Nove4567"));
    EXPECT_TRUE(unlocksWith("Nove4567"));
}

} // namespace
} // namespace zepir
