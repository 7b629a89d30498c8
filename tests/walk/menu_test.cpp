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

/// What a user at `level` in every area and without any system right still opens, with the lists whose export and
/// print he gets, in a filled practice. `files` gets the paths that he exported.
QStringList whatOpensAt(const QString& edition, Access level, bool protectsPersonalData = false,
                        QStringList* files = nullptr)
{
    Walk::firstDay(edition, [&](Walk& walk) {
        fillEveryAgenda(walk);
        if (protectsPersonalData)
            aplconfig.lZibGdpr.save(true).orThrow();
        Walk::addUser("nikdo", int(level));
    });
    Walk walk(edition, QDate(2025, 4, 7));
    walk.logInAs("nikdo");
    EXPECT_EQ(muzu_tam(uprava.iZibKartot, Access::View), level >= Access::View);
    EXPECT_FALSE(uprava.lZibArchivace());

    const QStringList opened = whatOpensForEveryTarget(walk.ui, walk.desktop);
    if (files)
        *files = walk.desktop.opened;
    // A window open to him holds him to his standing as another station has just changed it.
    if (level > Access::None)
        walk.actAfterAChangeElsewhere("Kartotéka|Karty pacientů", false);
    else
        walk.actAfterAChangeElsewhere("EET|Evidence elektronických tržeb", true);
    walk.program.leavePractice();
    walk.program.quit();
    return opened;
}

QStringList whatOpensWithoutRights(const QString& edition)
{
    return whatOpensAt(edition, Access::None);
}

/// What the parts of the system leave to everyone: information, his own password, settings and phrases, help, tools,
/// counts without names, the tasks, the cash register and its electronic record, whose certificates he only sees.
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

/// The lists that a user at the print level exports and prints under personal-data protection: none names a patient.
const QStringList kPrintedWithoutPatients = {
    "Nastavení|Slovníčky frází...: export of zibgrd1_frame",
    "Nastavení|Slovníčky frází...: print of zibgrd1_frame",
    "Dávky|Přehled vytvořených dávek: print of zibgrd1_frame",
    "Dávky|Přehled dávek registračních lístků: export of zibgrd1_frame",
    "Dávky|Přehled dávek registračních lístků: print of zibgrd1_frame",
    "Faktury|Evidence vystavených faktur: export of zibgrd1_frame",
    "Faktury|Evidence vystavených faktur: print of zibgrd1_frame",
    "Recepty|Magistraliter: export of zibgrd1_frame",
    "Recepty|Magistraliter: print of zibgrd1_frame",
    "Očkování|Druhy očkování: export of zibgrd1_frame",
    "Očkování|Druhy očkování: print of zibgrd1_frame",
    "Úkoly|Evidence úkolů: export of zibgrd1_frame",
    "Úkoly|Evidence úkolů: print of zibgrd1_frame",
    "Obsluha|Pojišťovny: export of zibgrd1_frame",
    "Obsluha|Pojišťovny: print of zibgrd1_frame",
    "Obsluha|Ceník placených výkonů: export of zibgrd1_frame",
    "Obsluha|Ceník placených výkonů: print of zibgrd1_frame",
    "Obsluha|Laboratoře: export of zibgrd1_frame",
    "Obsluha|Laboratoře: print of zibgrd1_frame",
    "Obsluha|Adresář firem: export of zibgrd1_frame",
    "Obsluha|Adresář firem: print of zibgrd1_frame",
    "Obsluha|Literatura: export of zibgrd1_frame",
    "Obsluha|Literatura: print of zibgrd1_frame",
    "Číselníky|Diagnózy MKN-10: export of zibgrd1_frame",
    "Číselníky|Diagnózy MKN-10: print of zibgrd1_frame",
    "Číselníky|Sazebník výkonů: export of zibgrd1_frame",
    "Číselníky|Sazebník výkonů: print of zibgrd1_frame",
    "Číselníky|Diagnózy k výkonům: export of zibgrd1_frame",
    "Číselníky|Diagnózy k výkonům: print of zibgrd1_frame",
    "Číselníky|Léky hromadně vyráběné: export of zibgrd1_frame",
    "Číselníky|Léky hromadně vyráběné: print of zibgrd1_frame",
    "Číselníky|Léky individuálně připravované: export of zibgrd1_frame",
    "Číselníky|Léky individuálně připravované: print of zibgrd1_frame",
    "Číselníky|Zdravotnické prostředky: export of zibgrd1_frame",
    "Číselníky|Zdravotnické prostředky: print of zibgrd1_frame",
    "Číselníky|Skupiny léčivých přípravků: export of zibgrd1_frame",
    "Číselníky|Skupiny léčivých přípravků: print of zibgrd1_frame",
    "Číselníky|Lékařské odbornosti: export of zibgrd1_frame",
    "Číselníky|Lékařské odbornosti: print of zibgrd1_frame",
    "Číselníky|Náhrady za zdravotní péči: export of zibgrd1_frame",
    "Číselníky|Náhrady za zdravotní péči: print of zibgrd1_frame",
    "Číselníky|Doprava: export of zibgrd1_frame",
    "Číselníky|Doprava: print of zibgrd1_frame",
    "Číselníky|Číselník zemí: export of zibgrd1_frame",
    "Číselníky|Číselník zemí: print of zibgrd1_frame",
    "EET|Evidence elektronických tržeb: export of zibgrd1_frame",
    "EET|Evidence elektronických tržeb: print of zibgrd1_frame",
};

/// Whatever he exported holds no birth number and no name of the practice's patients.
void expectNoPatientIn(const QStringList& files)
{
    const QRegularExpression birthNumber(R"(\d{2}-?\d{2}-?\d{2}/\d{3,4})");
    for (const QString& address : files) {
        QFile file(QUrl(address).toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(text.contains(birthNumber) || text.contains("Novák Jan") || text.contains("Veselá Marie"))
            << address.toStdString();
    }
}

/// What the dental edition adds to them: its code lists.
const QStringList kDentalPrintedWithoutPatients = {
    "Obsluha|Ceník laboratoří: export of zibgrd1_frame",
    "Obsluha|Ceník laboratoří: print of zibgrd1_frame",
    "Číselníky|Stomatologické výrobky: export of zibgrd1_frame",
    "Číselníky|Stomatologické výrobky: print of zibgrd1_frame",
    "Číselníky|Výkony s povinnou lokalizací zubů: export of zibgrd1_frame",
    "Číselníky|Výkony s povinnou lokalizací zubů: print of zibgrd1_frame",
    "Číselníky|Stomatologické značky: export of zibgrd1_frame",
    "Číselníky|Stomatologické značky: print of zibgrd1_frame",
    "Číselníky|Výrobky podle laboratoří: print of zibgrd1_frame",
};

/// The exports and prints that a user at the print level of every area gets while personal data are protected.
void expectOnlyListsWithoutPatients(const QString& edition, const QStringList& expected)
{
    QStringList files;
    const QStringList opened = whatOpensAt(edition, Access::Print, true, &files);
    QStringList given;
    for (const QString& each : opened) {
        if (each.contains(": export of") || each.contains(": print of") || each.contains(": opened"))
            given << each;
    }
    EXPECT_THAT(given, testing::UnorderedElementsAreArray(expected));
    expectNoPatientIn(files);
}

TEST(EveryMenuRow, UnderPersonalDataProtectionAUserAtThePrintLevelOfAGeneralPracticeGetsOnlyListsWithoutPatients)
{
    expectOnlyListsWithoutPatients("general", kPrintedWithoutPatients);
}

TEST(EveryMenuRow, UnderPersonalDataProtectionAUserAtThePrintLevelOfADentalPracticeGetsOnlyListsWithoutPatients)
{
    expectOnlyListsWithoutPatients("dental", kPrintedWithoutPatients + kDentalPrintedWithoutPatients);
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
