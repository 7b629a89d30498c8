#include "framework/config/bezp.h"
#include "framework/context/aplikace.h"
#include "practice/core/practice_type.h"
#include "support/program/program.h"

#include <QMainWindow>

namespace zepir {
namespace {

TEST(SettingsInTheProgram, PracticeTypeChangesTheTitleAtOnce)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    ui.menu("Nastavení|Pracovní konfigurace...");
    ui.choose("cZibLicZepir", "KORVI");
    ui.press("OK");
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText(productTitle("D")));
}

TEST(SettingsInTheProgram, ANewUserMustChangeThePasswordAndMeetsHerRights)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    ui.menu("Správce|Uživatelé a přístupová práva...");
    ui.press("Přidat");
    ui.keys("sestra\nEva\nMalá\n\n");
    ui.check("Nastavení základní konfigurace", false);
    ui.press("OK");
    program.leavePractice();

    ui.press("O K");
    ui.type("txtJmeno", "sestra");
    ui.type("Heslo", bezp::defaultPassword());
    ui.press("OK");
    ui.answer("Změna výchozího hesla", "Zavřít");
    ui.enter("txtStare", bezp::defaultPassword());
    ui.enter("txtNove", Program::kPassword);
    ui.enter("txtKontrola", Program::kPassword);
    ui.press("OK");
    ui.waitUntil([&] { return ui.title().startsWith("Vítejte"); });
    ui.key(Qt::Key_Space);
    ui.waitUntil([] { return oApp.oScheduler != nullptr; });

    EXPECT_THAT([&] { ui.menu("Nastavení|Zdravotnické zařízení..."); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is disabled")));
    ui.menu("Správce|Uživatelé a přístupová práva...");
    EXPECT_FALSE(ui.has("lstUziv") || ui.isEnabled("Nastavení základní konfigurace"));
}

} // namespace
} // namespace zepir
