#include "framework/config/bezp.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/menu/menugen.h"
#include "framework/menu/zib_toolbars.h"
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

TEST(SettingsInTheProgram, ChosenBackgroundOutlivesLeavingThePractice)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    ui.menu("Nastavení|Uživatelská konfigurace...");
    ui.press("cZibPozadiJmeno_pick");
    ui.press("img_bg02");
    ui.press("OK");
    program.leavePractice();
    ui.press("O K");
    program.logIn();
    EXPECT_EQ(uziconfig.cZibPozadiJmeno(), "Vlny");
}

TEST(SettingsInTheProgram, ANewUserMustChangeThePasswordAndMeetsHerRights)
{
    Program program;
    Driver& ui = program.ui;
    program.firstStart();
    ui.menu("Správce|Uživatelé a přístupová práva...");
    ui.press("Přidat");
    ui.keys("sestra\nEva\nMalá\n\n");
    ui.answer("zatím nemá přístup k žádné agendě ani žádné systémové právo");
    // She starts without them; the administrator grants what she needs.
    for (const char* right : {"Nastavení základní konfigurace", "Indexace a setřepání dat",
                              "Vytvoření bezpečnostní kopie", "Tiskové sestavy a přehledy"})
        EXPECT_FALSE(ui.isChecked(right)) << right;
    ui.choose("ČÍSELNÍKY", "30");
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

    const std::pair<const char*, MenuTarget> withheld[] = {
        {"Nastavení|Zdravotnické zařízení...", {MenuTarget::Kind::Form, "cfg_fir"}},
        {"Nastavení|Výchozí nastavení...", {MenuTarget::Kind::Form, "cfg_vych"}},
        {"Servis|Indexace a setřepání dat...", {MenuTarget::Kind::Action, "ind_pack"}},
        {"Servis|Vytvoření bezpečnostní kopie...", {MenuTarget::Kind::Action, "dlg_vytbk"}},
    };
    for (const auto& row : withheld) {
        SCOPED_TRACE(row.first);
        EXPECT_THAT([&] { ui.menu(row.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is disabled")));
        ui.start([&] { proved(row.second); });
        ui.answer("nemáte dostatečné oprávnění");
    }
    ui.menu("Číselníky|Diagnózy MKN-10");
    EXPECT_FALSE(oApp.oToolbars->isNamedButtonAvailable("tisk") || oApp.oToolbars->isNamedButtonAvailable("pridejh"));
    ui.key(Qt::Key_Down, Qt::ControlModifier);
    ui.answer("nemáte dostatečné oprávnění");
    ui.menu("Správce|Uživatelé a přístupová práva...");
    EXPECT_FALSE(ui.has("lstUziv") || ui.isEnabled("Nastavení základní konfigurace"));
}

} // namespace
} // namespace zepir
