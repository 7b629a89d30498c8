#include "framework/app/about_dialogs.h"

#include "framework/context/settings.h"
#include "support/program/program.h"

namespace zepir {
namespace {

TEST(SystemInformation, ShowsItsRowsInOrderAndGivesAMissingIdOnce)
{
    FakeClock clock;
    Program program;
    program.firstStart();
    Driver& ui = program.ui;
    firconfig.cZibGuid.save("").orThrow();
    ui.open<dlgsysinfo>();

    const QString text = ui.windowText();
    const qsizetype id = text.indexOf("Unikátní ID zpracovávaných dat:");
    EXPECT_LT(text.indexOf("Konfigurační soubor:"), text.indexOf("Velikost disku:"));
    EXPECT_LT(text.indexOf("Systémové jméno uživatele:"), id);
    EXPECT_LT(id, text.indexOf("Datový zdroj:"));
    EXPECT_LT(text.indexOf("Datový zdroj:"), text.indexOf("Verze knihovny Chilkat :"));
    EXPECT_EQ(ui.text("Verze knihovny Chilkat :"), "není k dispozici");
    EXPECT_FALSE(ui.text("Konfigurační soubor:").isEmpty());

    ui.press("lblUuid");
    const QString given = firconfig.cZibGuid();
    EXPECT_EQ(given.size(), 36);
    EXPECT_EQ(ui.text("txtGuid"), given);
    ui.press("lblUuid");
    EXPECT_EQ(firconfig.cZibGuid(), given) << "an id once given stays";
}

TEST(AboutBox, CannotBeMadeSmallerThanItsDesign)
{
    Program program;
    program.firstStart();
    Driver& ui = program.ui;
    ui.open<dlgabout>();
    ui.window().resize(200, 100);
    EXPECT_GE(ui.window().width(), 403);
    EXPECT_GE(ui.window().height(), 333);
    ui.key(Qt::Key_Escape);
    EXPECT_NE(ui.title(), "O aplikaci");
}

} // namespace
} // namespace zepir
