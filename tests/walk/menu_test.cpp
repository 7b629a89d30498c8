#include "framework/config/bezp.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "practice/core/settings.h"
#include "support/program/tour.h"
#include "walk/filled_practice.h"

#include <QtWidgets>

namespace zepir {
namespace {

void visitMenus(const QString& edition, bool filled)
{
    Walk::firstDay(edition, [filled](Walk& walk) {
        if (filled)
            fillEveryAgenda(walk);
    });
    Walk walk(edition, QDate(2025, 4, 7));
    visitEveryMenuRow(walk.ui, walk.desktop);

    const auto pads = [] { return oApp.mainWindow->menuBar()->actions().size(); };
    const qsizetype all = pads();
    walk.ui.menu("Agendy|Servisní akce");
    EXPECT_LT(pads(), all);
    walk.ui.menu("Agendy|Komplet");
    EXPECT_EQ(pads(), all);
    walk.program.leavePractice();
    walk.program.quit();
}

/// What a user at the lowest level of every area and without any system right still opens, with the lists whose
/// export and print he gets, in a filled practice.
QStringList whatOpensWithoutRights(const QString& edition)
{
    Walk::firstDay(edition, [](Walk& walk) {
        fillEveryAgenda(walk);
        ulozuziv(*oApp.oZumpa, "nikdo", "Jan", "Nikdo");
        lowestRights(oApp.oZumpa, "nikdo").orThrow();
        ulozheslo(*oApp.oZumpa, "nikdo", bezp::dej_hash_string(Program::kPassword));
    });
    Walk walk(edition, QDate(2025, 4, 7));
    walk.program.leavePractice();
    walk.ui.press("O K");
    walk.ui.type("Jméno", "nikdo");
    walk.ui.type("Heslo", Program::kPassword);
    walk.ui.press("OK");
    // His first start greets him.
    walk.ui.waitUntil([&] { return walk.ui.title().startsWith("Vítejte"); });
    walk.ui.key(Qt::Key_Space);
    walk.ui.waitUntil([] { return oApp.oScheduler != nullptr; });
    EXPECT_FALSE(muzu_tam(uprava.iZibKartot) || muzu_tam(uprava.iZibOrdin) || uprava.lZibArchivace());

    const QStringList opened = whatOpensForEveryTarget(walk.ui, walk.desktop);
    walk.program.leavePractice();
    walk.program.quit();
    return opened;
}

/// What the parts of the system leave to everyone: information, his own password, settings and phrases, help, tools,
/// counts without names, the tasks, the cash register and its electronic record.
const QStringList kOpenToEveryone = {
    "Agendy|Informace o ordinaci",
    "Agendy|Informace o uživateli",
    "Agendy|Pracovní datum...",
    "Nastavení|Nastavení pro GDPR...",
    "Nastavení|Změna hesla...",
    "Nastavení|Slovníčky frází...",
    "Nastavení|Slovníčky frází...: export of zibgrd1_frame",
    "Nastavení|Slovníčky frází...: print of zibgrd1_frame",
    "Nastavení|Nástrojové lišty...",
    "Nápověda|Nápověda",
    "Nápověda|Příručka",
    "Nápověda|O výrobci",
    "Nápověda|O programu",
    "Faktury|Obrat pokladny...",
    "Úkoly|Úkoly k termínu",
    "Úkoly|Úkoly podle pracovníků...",
    "Úkoly|Nesplněné úkoly...",
    "Úkoly|Tisk evidence úkolů...",
    "Úkoly|Tisk evidence úkolů podle termínu...",
    "Tisky|Počty ošetřených podle dnů...",
    "Tisky|Statistiky|Registrovaní podle věku a pohlaví...",
    "Tisky|Statistiky|Ošetření podle věku a pojišťoven...",
    "Tisky|Statistiky|Návštěvy podle měsíců...",
    "Tisky|Statistiky|Registrace a odregistrace...",
    "Tisky|Přehled vlastních výkonů...",
    "Tisky|Podklad pro fakturaci zaměstnavatelům...",
    "EET|Evidence elektronických tržeb",
    "EET|Evidence elektronických tržeb: export of zibgrd1_frame",
    "EET|Evidence elektronických tržeb: print of zibgrd1_frame",
    "EET|Soupis zaevidovaných dokladů...",
    "EET|Informace o tržbách",
    "EET|Nastavení EET...",
    "EET|Pokladní certifikáty...",
    "Správce|Uživatelé a přístupová práva...",
    "Správce|Správa uživatelů...",
    "Správce|Přihlášení uživatelé",
    "Nástroje|Kalkulačka",
    "Nástroje|Kalendář",
    "Nástroje|Ověření elektronického podpisu...",
    "Nástroje|Ovládací panel",
};

TEST(EveryMenuRow, AUserWithoutRightsOfAGeneralPracticeGetsOnlyWhatIsOpenToEveryone)
{
    EXPECT_THAT(whatOpensWithoutRights("general"), testing::UnorderedElementsAreArray(kOpenToEveryone));
}

TEST(EveryMenuRow, AUserWithoutRightsOfADentalPracticeGetsOnlyWhatIsOpenToEveryone)
{
    EXPECT_THAT(whatOpensWithoutRights("dental"), testing::UnorderedElementsAreArray(kOpenToEveryone));
}

TEST(EveryMenuRow, OfANewGeneralPractice)
{
    visitMenus("general", false);
}

TEST(EveryMenuRow, OfANewDentalPractice)
{
    visitMenus("dental", false);
}

TEST(EveryMenuRow, OfAFilledGeneralPractice)
{
    visitMenus("general", true);
}

TEST(EveryMenuRow, OfAFilledDentalPractice)
{
    visitMenus("dental", true);
}

} // namespace
} // namespace zepir
