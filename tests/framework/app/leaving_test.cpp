#include "framework/config/bezp.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/sys/passwords.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "platform/core/clock.h"
#include "support/program/program.h"

#include <QCalendarWidget>

namespace zepir {
namespace {

using namespace std::chrono_literals;

/// What one user or practice leaves in the program when another comes.
class Leaving : public testing::Test {
protected:
    /// The wait before the login dialog answers a wrong password.
    std::chrono::seconds waitOfAWrongPassword()
    {
        const auto before = Clock::ticks();
        ui.type("Heslo", "hadam");
        ui.press("OK");
        ui.answer("Chybné heslo!");
        return std::chrono::duration_cast<std::chrono::seconds>(Clock::ticks() - before);
    }

    /// From the main window to the main window, past his first greeting.
    void logInAs(const QString& login)
    {
        if (!findUser(*oApp.oZumpa, login)) {
            ulozuziv(*oApp.oZumpa, login, "Eva", "Malá");
            ulozheslo(*oApp.oZumpa, login, bezp::dej_hash_string(Program::kPassword));
        }
        program.leavePractice();
        ui.press("O K");
        ui.type("Jméno", login);
        ui.type("Heslo", Program::kPassword);
        ui.press("OK");
        ui.waitUntil([&] { return ui.title().startsWith("Vítejte"); });
        ui.key(Qt::Key_Space);
        ui.waitUntil([] { return oApp.oScheduler != nullptr; });
    }

    FakeClock clock;
    Program program;
    Driver& ui = program.ui;
};

TEST_F(Leaving, AUserTakesTheKeyOfHisSecretsAndHisNamesWithHim)
{
    program.firstStart();
    ASSERT_FALSE(userSecretKey().isEmpty());
    program.leavePractice();
    EXPECT_EQ(userSecretKey(), "");
    EXPECT_EQ(oApp.cUzivatel + oApp.cUzivatelNaz + oApp.cUzivatelJm + oApp.cUzivatelPrijm + oApp.cUzivatelIni, "");

    // Also one who logs in and then declines the change of password that stricter rules ask for.
    ui.press("O K");
    program.logIn();
    ASSERT_OK(aplconfig.iZibPwdDelka.save(20));
    program.leavePractice();
    ui.press("O K");
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
    ui.answer("Změňte si prosím heslo!", "Zavřít");
    ui.press("Storno");
    EXPECT_TRUE(ui.has("Supersprávce"));
    EXPECT_EQ(userSecretKey(), "");
    EXPECT_EQ(oApp.cUzivatel + oApp.cUzivatelNaz, "");
}

TEST_F(Leaving, WrongPasswordsOfAUserCountAgainstNoNamesakeInAnotherPractice)
{
    program.firstStart();
    program.leavePractice();
    program.addPractice("Pobočka");

    ui.choose("strom", "Ordinace");
    ui.press("O K");
    for (const auto earned : {1s, 2s, 4s})
        EXPECT_EQ(waitOfAWrongPassword(), earned);
    ui.press("Storno");

    // The other practice's administrator is a user of his own, with a password of his own.
    ui.choose("strom", "Pobočka");
    ui.press("O K");
    EXPECT_EQ(waitOfAWrongPassword(), 1s);
    ui.press("Storno");

    // His own practice still counts his.
    ui.choose("strom", "Ordinace");
    ui.press("O K");
    EXPECT_EQ(waitOfAWrongPassword(), 8s);
    program.logIn();
}

TEST_F(Leaving, TheDayChosenInTheCalendarIsNotTheNextUsers)
{
    program.firstStart();
    QDate day;
    const auto showField = [&] {
        auto dialog = std::make_unique<dlgwiz>("dlgpole");
        dialog->body().field("Den", day);
        ui.show(*dialog);
        return dialog;
    };
    {
        const auto dialog = showField();
        ui.key(Qt::Key_F5);
        dialog->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2025, 2, 2));
        ui.press("Zavřít");
        ui.key(Qt::Key_F5, Qt::ShiftModifier);
        ui.press("OK");
        EXPECT_EQ(day, QDate(2025, 2, 2));
    }

    logInAs("sestra");
    const auto dialog = showField();
    ui.key(Qt::Key_F5, Qt::ShiftModifier);
    ui.press("OK");
    EXPECT_EQ(day, workingDate());
}

} // namespace
} // namespace zepir
