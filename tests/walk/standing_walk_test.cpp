#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/guard.h"
#include "framework/context/rights.h"
#include "framework/context/sezeni.h"
#include "framework/menu/menugen.h"
#include "framework/ui/agenda/frmapp.h"
#include "support/program/tour.h"
#include "walk/filled_practice.h"

#include <QtWidgets>

#include <iostream>

namespace zepir {
namespace {

constexpr char kRefused[] = "Pro uskutečnění této operace nemáte dostatečné oprávnění!";
constexpr char kRemoved[] = "Uživatel sestra byl mezitím zrušen. Program bude ukončen.";

/// The agenda's own buttons, each of which reads or writes its records; an agenda exports by one of the last two.
const QStringList kButtons = {"hledej", "vyber", "recinfo", "zmena",  "pridejh",
                              "vymazh", "suma",  "tisk",    "export", "exdat"};

void expectEachPressed(const QStringList& pressed)
{
    for (const QString& button : kButtons.mid(0, 8))
        EXPECT_TRUE(pressed.contains(button)) << button.toStdString();
    EXPECT_TRUE(pressed.contains("export") || pressed.contains("exdat"));
}

/// Opens every agenda of the edition's menus for a user with every right, and presses each of its own toolbar buttons
/// in turn, once after the administrator's station has lowered him to the lowest level and once after it has removed
/// him: the first is refused and the second told, whatever the window read when it opened. Returns what was pressed.
QStringList pressEveryToolbarAfterALoweringAndARemoval(const QString& edition)
{
    const QStringList switches = {"lZibTiskSes"};
    Walk::firstDay(edition, [&](Walk& walk) {
        fillEveryAgenda(walk);
        Walk::addUser("sestra", int(Access::Unlimited), switches);
    });
    Walk walk(edition, QDate(2025, 4, 7));
    walk.logInAs("sestra");
    Driver& ui = walk.ui;
    int quits = 0;
    const auto quit = std::exchange(errorHooks().quit, [&quits] { ++quits; });
    const std::shared_ptr<zumpa> administrators = zumpa::open(oApp.sys_zib_user, zumpa::Table::Firm).orThrow();
    // As the administrator gives them back; this station takes them at its next look.
    const auto standsAgain = [&] {
        Walk::addUser("sestra", int(Access::Unlimited), switches);
        EXPECT_TRUE(passesWindowGate());
    };

    QStringList pressed;
    QStringList walked;
    forEveryMenuTarget([&](const QString& path, const MenuTarget& target) {
        if (target.nazproc == "konec" || target.nazproc == "akomplet" || target.nazproc == "akservis")
            return;
        SCOPED_TRACE(path.toStdString());
        ui.start([target] { proved(target); });
        auto* agenda = dynamic_cast<frmapp*>(&ui.window());
        // An agenda open to everyone is no user's to lose.
        if (agenda && agenda->npravo() < 99 && activeToolbarClient() == agenda) {
            const QPointer<frmapp> open(agenda);
            for (const QString& button : kButtons) {
                if (!open || !open->buttonState(button).isAvailable())
                    continue;
                SCOPED_TRACE(button.toStdString());
                const auto press = [&] { ui.start([open, button] { open->pressButton(button); }); };
                lowestRights(administrators, "sestra").orThrow();
                press();
                ui.answer(kRefused);
                standsAgain();
                ASSERT_TRUE(zrusuziv(*administrators, "sestra"));
                press();
                ui.answer(kRemoved);
                standsAgain();
                pressed << button;
                walked << path;
            }
        }
        for (int windows = 0; ui.hasWindow() && &ui.window() != oApp.mainWindow && windows < 10; ++windows)
            ui.closeWindow();
    });
    EXPECT_EQ(quits, pressed.size());
    walked.removeDuplicates();
    std::cout << walked.size() << " agendas, " << pressed.size() << " buttons\n";
    errorHooks().quit = quit;
    walk.program.leavePractice();
    walk.program.quit();
    return pressed;
}

TEST(EveryToolbar, OfAGeneralPracticeRefusesALoweredUserAndTellsARemovedOne)
{
    expectEachPressed(pressEveryToolbarAfterALoweringAndARemoval("general"));
}

TEST(EveryToolbar, OfADentalPracticeRefusesALoweredUserAndTellsARemovedOne)
{
    expectEachPressed(pressEveryToolbarAfterALoweringAndARemoval("dental"));
}

} // namespace
} // namespace zepir
