#include "framework/app/command_line.h"
#include "framework/app/open_firm.h"
#include "framework/config/bezp.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/firms/datzdroj.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/registry.h"
#include "platform/table/database.h"
#include "practice/core/practice_type.h"
#include "practice/core/settings.h"
#include "support/os/desktop.h"
#include "support/os/permissions.h"
#include "support/program/program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>

namespace zepir {
namespace {

using testing::IsSupersetOf;

std::map<QString, QByteArray> filesUnder(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        if (!path.endsWith(".lck"))
            files[path] = readFile(path).orThrow();
    }
    return files;
}

class Start : public testing::Test {
protected:
    /// A data source with one practice, and the program ended.
    void install()
    {
        program.firstStart();
        program.leavePractice();
        program.quit();
    }

    FakeClock clock;
    Program program;
    Driver& ui = program.ui;
    const QString source = Program::dataSource();
};

TEST_F(Start, AnEmptyHomeFolderLeadsToAnOpenPractice)
{
    program.firstStart();
    EXPECT_EQ(oApp.mainWindow->windowTitle(), "Ordinace - NEXO VOLTIS   05.04.2025");
    EXPECT_EQ(ui.text("statusUser"), "Správce");
    EXPECT_EQ(oApp.izpracrok, 2025) << "the register's year of the chosen practice";
    EXPECT_THAT(listFiles(source), IsSupersetOf({"ZIB_APPL.DBF", "ZIB_DATA.DBF"}));
    EXPECT_THAT(listFiles(source + "DATA1"), IsSupersetOf({"ZIB_USER.DBF", "zepir.dbc"}));
    EXPECT_THAT(listFolders(source + "DATA1"),
                IsSupersetOf({"BITMAPY", "DAVKY", "DEKURZY", "ERECEPTY", "MEDIA", "ODSUNUTO", "ZALOHY"}));

    ui.start([] { oApp.mainWindow->close(); });
    EXPECT_EQ(oApp.mainWindow->windowTitle(), "NEXO VOLTIS   05.04.2025");
    program.quit();

    program.launch();
    ui.press("O K");
    program.logIn();
}

TEST_F(Start, OnlyADevelopmentRunIsADevelopersUnlessTheRegistrySaysNot)
{
    const struct {
        bool runtime;
        const char* kind;
        bool developer;
    } cases[] = {{true, "", false}, {false, "", true}, {false, " nodev ", false}};
    for (const auto& each : cases) {
        oApp.sys_pltf_runtime = each.runtime;
        ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ vyvojare", each.kind));
        program.launch();
        EXPECT_EQ(ui.title(), "Průvodce připojením databáze");
        EXPECT_EQ(oApp.sys_pltf_developer, each.developer) << each.runtime << each.kind;
        ui.press("Storno");
        EXPECT_TRUE(program.hasEnded());
    }
    oApp.sys_pltf_runtime = true;
}

TEST_F(Start, EnterOnTheWizardsFolderButtonOpensTheChooser)
{
    program.launch();
    ui.press("cmdOk");
    ui.press("cCesta");
    ui.key(Qt::Key_Tab);
    ASSERT_TRUE(ui.hasFocus("cCesta_pick"));
    const QString chosen = homeFolder() + "Ordinace";
    ASSERT_TRUE(QDir().mkpath(chosen));
    // The proposed folder is not made yet: the chooser opens at the nearest folder above it that is.
    const QString proposed = ui.text("cCesta");
    ASSERT_FALSE(QFileInfo::exists(proposed));
    ui.key(Qt::Key_Return);
    const auto* chooser = qobject_cast<QFileDialog*>(&ui.window());
    ASSERT_NE(chooser, nullptr);
    const QString opened = withSlash(chooser->directory().absolutePath());
    EXPECT_TRUE(proposed.startsWith(opened)) << opened << " " << proposed;
    EXPECT_NE(opened, withSlash(QDir::currentPath()));
    ui.choosePath(chosen);
    EXPECT_EQ(ui.text("cCesta"), chosen + "/Data/");
    ui.press("Storno");
}

TEST_F(Start, NoPasswordReachesAFileOrALog)
{
    ASSERT_OK(setRegistryValue("Software\\ORMELA a.s.", "Typ uzivatele", "BETA"));
    program.firstStart();
    program.leavePractice();
    ui.press("O K");
    ui.type("Heslo", QString(Program::kPassword) + "-preklep");
    ui.press("OK");
    ui.answer("heslo");
    program.logIn();
    ui.menu("Číselníky|Diagnózy MKN-10");
    ui.key(Qt::Key_N, Qt::ControlModifier);
    ui.keys("X99\tNová");
    ui.key(Qt::Key_S, Qt::ControlModifier);

    const auto files = filesUnder(homeFolder());
    EXPECT_TRUE(files.contains(oApp.cfUsrAplDir + "zepir.log") && files.contains(source + "DATA1/zurnal.log"));
    for (const auto& [path, bytes] : files)
        EXPECT_FALSE(bytes.contains(Program::kPassword)) << path;
}

TEST(DentalStart, GivesThePracticeItsSpecialtyDiagnosisAndKindOfCare)
{
    Program program("dental");
    program.firstStart();
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText("NEXO KORVI"));
    EXPECT_EQ(fconfig.cZibOdbornost(), "014");
    EXPECT_EQ(defaultDiagnosis(), "Z012");
    EXPECT_EQ(fconfig.cZibDruhPece(), "29");
}

TEST_F(Start, OpenAgendasComeBackAtTheNextLogin)
{
    program.firstStart();
    ui.menu("Číselníky|Diagnózy MKN-10");
    program.leavePractice();
    ui.press("O K");
    program.logIn();
    EXPECT_EQ(oApp.oSession->dej_pocforms(), 1);
}

TEST_F(Start, APracticeHeldByAnotherStationIsRefused)
{
    install();
    auto held = Database::open(source + "DATA1/zepir.dbc", OpenMode::Exclusive).orThrow();
    program.launch();
    ui.press("O K");
    ui.answer("právě probíhá dávková operace");
    held.close();
    ui.press("O K");
    program.logIn();
}

TEST_F(Start, APracticeDamagedSinceItWasListedIsNotOpened)
{
    install();
    const QString settings = source + "DATA1/ZIB_USER.DBF";
    ASSERT_TRUE(QFile::resize(settings, QFileInfo(settings).size() / 3));
    program.launch();
    ui.press("O K");
    ui.answer("nelze otevřít.\nSoubor ZIB_USER.DBF s nastavením ordinace je poškozený.");
    ui.press("Konec");
    EXPECT_TRUE(program.hasEnded());
}

TEST_F(Start, TheCommandLineOpensOnlyThePracticeThatItNames)
{
    install();
    program.launch({"/fc:" + source + "data1"});
    program.logIn();
    program.leavePractice();
    EXPECT_TRUE(program.hasEnded());

    program.launch({"/FN:" + source + "DATA1"});
    ui.press("Storno");
    EXPECT_TRUE(program.hasEnded());

    program.launch({"/FC:" + source + "DATA2"});
    ui.answer("nebyla v datovém zdroji nalezena");
    EXPECT_TRUE(program.hasEnded());
}

TEST_F(Start, AMovedOrForeignDataSourceIsReportedAndLeftAlone)
{
    install();
    const QString moved = homeFolder() + "jinde";
    ASSERT_TRUE(QDir().rename(source, moved));
    program.launch();
    ui.answer("Chyba č. A1019> Nepodařilo se nalézt aplikační config na ");
    EXPECT_TRUE(program.hasEnded());
    ASSERT_TRUE(QDir().rename(moved, source));

    for (const QString table : {"ZIB_APPL.DBF", "ZIB_DATA.DBF"}) {
        ASSERT_OK(writeFile(source + table, "This is some other program's file."));
        const auto before = filesUnder(source);
        program.launch();
        ui.answer(table);
        EXPECT_TRUE(program.hasEnded());
        EXPECT_TRUE(filesUnder(source) == before);
    }
}

TEST_F(Start, AReadOnlyDataSourceIsReportedAndLeftAlone)
{
    install();
    for (QDirIterator each(source, QDir::AllEntries | QDir::NoDotDot, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        QFile::setPermissions(path, QFile::permissions(path) & (QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto before = filesUnder(source);
    {
        const PermissionsApply evenToRoot;
        program.launch();
        ui.answer("Nelze zapisovat do souboru");
        EXPECT_TRUE(program.hasEnded());
    }
    EXPECT_TRUE(filesUnder(source) == before);
}

TEST_F(Start, TakesOverTheDataSourceThatAnOlderVersionRegistered)
{
    install();
    datzdroj registry;
    ASSERT_TRUE(registry.regdatovyzdroj({}));
    oApp.oMojeAplikace->cVerzeProduktu = "2026.1.5";
    ASSERT_TRUE(registry.regdatovyzdroj(source));

    const QString moved = homeFolder() + "jinde";
    ASSERT_TRUE(QDir().rename(source, moved));
    program.launch();
    ui.answer("Chyba č. A1018> Nepodařilo se nalézt aplikační config na ");
    ASSERT_TRUE(QDir().rename(moved, source));

    // Another station has upgraded it already, so nothing is asked.
    program.launch();
    ui.press("O K");
    program.logIn();
    EXPECT_EQ(registry.dejdatovyzdroj(), source);
}

TEST(CommandLineSwitches, CountInAnyCaseAndKeepThePath)
{
    const CommandLine line = analcmdline({" /fc:/srv/Data/a ", "/ZF", "/i:teamviewer_support", "/FC:/srv/Data/b"});
    EXPECT_EQ(line.cParPevFirma, "/srv/Data/b");
    EXPECT_TRUE(line.llParTeamViewer && line.llParSupport && !line.llParLoader);
}

TEST(CommandLineSwitches, SetTheirBits)
{
    const std::pair<QStringList, int> cases[] = {
        {{}, 0},
        {{"/fc:/srv/a"}, 1 << 1},
        {{"/FN:"}, 1 << 2},
        {{"/zf"}, 1 << 3},
        {{"/UC:/srv/u"}, 1 << 4},
        {{"/UN:/srv/n"}, 1 << 5},
        {{"/ST"}, 1 << 6},
        {{"/IP:/srv/i"}, 1 << 22},
        {{"/VE:2030.1", "/P", "/PX", "/I:SUPPORT", "/X"}, 0},
        {{"/FC:a", "/FN:b", "/ZF", "/UC:c", "/UN:d", "/ST", "/IP:e"}, 0b100'0000'0000'0000'0111'1110},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "/ZF"}, 0},
    };
    for (const auto& [parameters, bits] : cases)
        EXPECT_EQ(analcmdline(parameters).nParBity, bits) << parameters.join(' ');

    const CommandLine line = analcmdline({"/UC:/srv/Upg", "/un:/srv/Net", "/IP:/srv/Idx", "/zf"});
    EXPECT_EQ(line.cParUpgPFirmy + line.cParUpgNFirmy + line.cParIndPackFirmy, "/srv/Upg/srv/Net/srv/Idx");
    EXPECT_TRUE(line.cParZalFirmu && !line.namesPractice());
    EXPECT_TRUE(analcmdline({"/FN:"}).namesPractice());
}

TEST(PracticeId, IsGroupedKeptOrReplaced)
{
    const QString grouped = "0123ABCD-0123-4567-89AB-0123456789AB";
    EXPECT_EQ(normalisedGuid(grouped), grouped);
    EXPECT_EQ(normalisedGuid(QString(grouped).remove(u'-')), grouped);
    EXPECT_EQ(normalisedGuid("0123").size(), grouped.size());
}

TEST_F(Start, AUserChangesHisOwnPassword)
{
    program.firstStart();
    ui.menu("Nastavení|Změna hesla...");
    ui.enter("txtStare", Program::kPassword);
    // A weak one is refused in a box that has nothing to cancel.
    ui.enter("txtNove", "heslo");
    ui.enter("txtKontrola", "heslo");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), testing::Not(HasText("Storno")));
    ui.answer("Nové heslo je příliš jednoduché!");
    ui.enter("txtNove", "Jine-heslo-2");
    ui.enter("txtKontrola", "Jine-heslo-2");
    ui.press("OK");
    program.leavePractice();
    ui.press("O K");
    ui.type("Heslo", "Jine-heslo-2");
    ui.press("OK");
    EXPECT_EQ(ui.text("statusUser"), "Správce");
}

TEST_F(Start, TheServiceEntryTakesItsSecretFromTheSitesFilesOnly)
{
    program.firstStart();
    program.leavePractice();
    // The practice's OS user writes a secret of his own into his home folder.
    setOwnInstallation("security/serviceSecret", "moje");
    ui.key(Qt::Key_F12);
    ui.answer("Servisní vstup není povolen (položka security/serviceSecret v souboru installation.ini).");
    ui.waitUntil([this] { return ui.has("Supersprávce"); });

    setInstallation("security/serviceSecret", "tajemství");
    ui.key(Qt::Key_F12);
    ui.type("Zibtxtodpoved", serviceCodeFor(ui.text("Zibtxtdotaz"), "moje"));
    ui.press("OK");
    ui.answer("Tento kód není správný.");
    ui.type("Zibtxtodpoved", serviceCodeFor(ui.text("Zibtxtdotaz"), "tajemství"));
    ui.press("OK");
    ui.waitUntil([this] { return ui.has("Přidat"); });
    ui.press("Konec");
    program.quit();
}

} // namespace
} // namespace zepir
