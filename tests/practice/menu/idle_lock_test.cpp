#include "framework/config/dialogs/tmrscheduler.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "support/program/program.h"

#include <QMainWindow>

namespace zepir {
namespace {

TEST(IdleProgram, CoversAnOpenAgendaUntilThePasswordIsGiven)
{
    FakeClock clock;
    Program program;
    program.firstStart();
    program.ui.menu("Kartotéka|Karty pacientů");
    aplconfig.lZibGdprAutolck.set(true);
    const auto inFront = [] { return oApp.mainWindow->childAt(200, 200)->objectName(); };

    clock.advance(std::chrono::minutes(11));
    program.ui.start([] { oApp.oScheduler->Timer(); });
    EXPECT_EQ(inFront(), "frmlockedapp");
    program.ui.keys(Program::kPassword);
    program.ui.key(Qt::Key_Return);
    EXPECT_NE(inFront(), "frmlockedapp");
    EXPECT_EQ(program.ui.title(), "Kartotéka pacientů");
}

} // namespace
} // namespace zepir
