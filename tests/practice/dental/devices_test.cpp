#include "framework/context/settings.h"
#include "framework/ui/grid/personal_data.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/installation.h"
#include "platform/os/paths.h"
#include "practice/core/personal_data.h"
#include "practice/core/settings.h"
#include "practice/dental/launcher.h"
#include "support/driver/driver.h"
#include "support/station/station.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QTimer>

namespace zepir {
namespace {

DevicePatient woman()
{
    return {.lcJmeno = "Nová & \"Jana\" Marie",
            .lcPrij = "Nová",
            .lcJm = "Jana",
            .lcRod_cis = "85-71-12/1234",
            .ldDat_Nar = QDate(1985, 1, 12),
            .lcAdr1 = "Hlavní; 12",
            .lcAdr2 = "Brno;Střed",
            .lcPSC = "602 00;",
            .lcTelefon = "555;123",
            .lcMobil = "777",
            .lcPacientID = "42"};
}

TEST(Devices, NoArgumentCarriesSyntaxOrASplittingSemicolon)
{
    const DevicePatient patient = woman();
    const Launch launches[] = {seivaOlder("/x/ECG2.exe", patient), btl("/x/EKG.bat", patient),
                               drSuni("/x/DrSuni.exe", patient),   kodak("/x/k k/kodak.exe", patient),
                               myRay("/x/NNTBridge.exe", patient), sopro("/x/sopro.exe", patient),
                               planmeca("/x/DXStart.exe", patient)};
    for (const Launch& launch : launches)
        for (const QString& argument : launch.arguments)
            EXPECT_FALSE(argument.contains(u'&') || argument.contains(u'"')) << argument;

    EXPECT_EQ(seivaOlder("/x/ECG2.exe", patient).arguments,
              QStringList({"/C2", "/J:Nová__Jana_Marie", "/R:8571121234"}));
    EXPECT_EQ(myRay("/x/NNTBridge.exe", patient).arguments.join(u' '),
              "/PATID 8571121234 /NAME JANA /SURNAME NOVÁ /DATEB 12,1,1985 /SSNM 8571121234 /SEX F");
    EXPECT_EQ(sopro("/x/sopro.exe", patient).arguments, QStringList({"-42;Nova  Jana;Marie;8571121234;19850112"}));
    EXPECT_EQ(planmeca("/x/DXStart.exe", {.lcJmeno = "Šťastný Ondřej", .lcRod_cis = "80-01-01/1238"}).arguments,
              QStringList({"80-01-01/1238", "Stastny", "Ondrej", "00000000"}));

    const QString line = decode(dbswinLine(patient));
    EXPECT_EQ(line, "Nová;& \"Jana\" Marie;12.01.1985;;BrnoStřed;Hlavní 12;555123;;;602 00;\r\n");
    EXPECT_EQ(decode(dbswinLine({.lcJmeno = "Novák"})).left(8), "Novák;;;");

    const QString seiva = decode(seivaParameters(patient, "C:\\SEIVA\\secgab12.pdo"));
    EXPECT_THAT(seiva, HasText("|150 857112/1234\r\n|151 1985/01/12\r\n|152 F\r\n|490 C:\\SEIVA\\secgab12.pdo\r\n"));
    EXPECT_THAT(QString::fromUtf8(ezDentLinkage(patient)), HasText("<Gender>Female</Gender>"));
    EXPECT_EQ(odhackovani("ŘÍŠE ß Žluťoučký"), "RISE ß Zlutoucky");
}

TEST(Devices, TheProgramsLieWhereTheInstallationSays)
{
    EXPECT_EQ(installation(InstallationKey<QString>{"devices/seivaFolder"}), "C:\\SEIVA");
    EXPECT_EQ(installation(InstallationKey<QStringList>{"devices/drSuniPrograms"}).value(1),
              "C:\\Program Files (x86)\\DrSuni\\DrSuni.exe");
    EXPECT_EQ(installation(InstallationKey<QString>{"devices/dimaxisKey"}),
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Dimaxis.exe");
}

/// The launcher on a machine whose programs are faked.
struct Launcher : testing::Test {
    Launcher()
    {
        deviceHost().start = [this](const Launch& launch) {
            started.push_back(launch);
            return Status();
        };
        deviceHost().isRunning = [](const QString&) { return true; };
        deviceHost().chooseFolder = [this](const QString&) { return std::optional(folder); };
    }
    ~Launcher() override { QApplication::clipboard()->clear(); }

    /// DIGORA answers each request with the next of these codes; an empty one keeps silent.
    void answerAs(QStringList codes)
    {
        answers = std::move(codes);
        QObject::connect(&digora, &QTimer::timeout, [this] {
            const QString text = QApplication::clipboard()->text();
            if (!text.startsWith("$$DFWIN$$") || answers.isEmpty())
                return;
            requests << text;
            const QString code = answers.takeFirst();
            if (!code.isEmpty())
                QApplication::clipboard()->setText("$$DFWOUT$$" + code);
        });
        digora.start(10);
    }

    FakeClock clock;
    Station station;
    std::vector<Launch> started;
    QString folder = documentsFolder() + "dbswin";
    QStringList answers;
    QStringList requests;
    QTimer digora;
    Driver ui;
};

TEST_F(Launcher, OffersOnlyTheSwitchedDevices)
{
    ui.open<extprikaz>(woman());
    ui.press("OK");
    ui.answer("Nevybrali jste žádné zařízení.");
    ui.press("Storno");

    fconfig.cZibExtPrikaz.set("SEIVA2");
    uconfig.lZibExtSeiva3.set(true);
    auto& dialog = ui.open<extprikaz>(woman());
    EXPECT_EQ(dialog.choice, 2);
    ui.press("Storno");
}

TEST_F(Launcher, KodakNamesItselfOnceAsAnEcgAndOnceNot)
{
    uconfig.lZibExtKodak.set(true);
    for (const auto& [path, title] : {std::pair("", "EKG Kodak/CareStream"), {"/neni/kodak.exe", "Kodak/CareStream"}}) {
        uconfig.cZibDevKodak.set(path);
        ui.open<extprikaz>(woman());
        ui.choose("opgZarizeni", " RVG KODAK / CARESTREAM");
        ui.press("OK");
        EXPECT_EQ(ui.title(), title);
        ui.answer(path[0] ? "Program nebyl ke zvolenému zařízení nalezen."
                          : "Nejdříve určete program pro zvolené zařízení.");
        if (ui.hasWindow() && ui.has("opgZarizeni"))
            ui.press("Storno");
    }
    EXPECT_TRUE(started.empty());
}

TEST_F(Launcher, DbswinReadsAFileWhoseFolderIsRemembered)
{
    uconfig.lZibExtDbsWin.set(true);
    auto& dialog = ui.open<extprikaz>(woman());
    ui.choose("opgZarizeni", " RVG DBSWIN");
    ui.press("OK");
    EXPECT_TRUE(dialog.lRetVal);
    const auto written = readFile(joinPath(folder, "DBSWIN.TXT"));
    ASSERT_OK(written);
    EXPECT_EQ(decode(*written).count(u';'), 10);
    EXPECT_EQ(fconfig.cZibExtPrikaz(), joinPath(folder, "DBSWIN.TXT").toUpper());
    EXPECT_EQ(ui.open<extprikaz>(woman()).choice, 7);
    ui.press("Storno");
}

TEST_F(Launcher, DbswinTakesThePatientOutOnlyWithTheRightAndStoresTheFolderOnlyWithTheSettingsRight)
{
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        uprava.iZibOrdin.set(int(Access::Unlimited));
        uprava.lZibNastaveni.set(true);
    });
    std::ignore = eraseFile(joinPath(folder, "DBSWIN.TXT"));
    uconfig.lZibExtDbsWin.set(true);
    aplconfig.lZibGdpr.set(true);
    uprava.iZibOrdin.set(int(Access::View));
    ui.open<extprikaz>(woman());
    ui.choose("opgZarizeni", " RVG DBSWIN");
    ui.press("OK");
    ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně osobních "
              "údajů (GDPR).");
    EXPECT_FALSE(fileExists(joinPath(folder, "DBSWIN.TXT")));
    EXPECT_EQ(fconfig.cZibExtPrikaz(), "");

    // Who may take it out but not change the settings writes the file and leaves the practice's choice as it was.
    uprava.iZibOrdin.set(int(Access::PrintPersonalData));
    uprava.lZibNastaveni.set(false);
    ui.open<extprikaz>(woman());
    ui.choose("opgZarizeni", " RVG DBSWIN");
    ui.press("OK");
    EXPECT_TRUE(fileExists(joinPath(folder, "DBSWIN.TXT")));
    EXPECT_EQ(fconfig.cZibExtPrikaz(), "");
}

TEST_F(Launcher, EveryDeviceAsksWhatAFileOfPersonalDataAsks)
{
    registerPersonalDataRules();
    const auto reset = qScopeGuard([] {
        personalDataRules() = {};
        aplconfig.lZibGdpr.set(false);
        uprava.iZibOrdin.set(int(Access::Unlimited));
    });
    aplconfig.lZibGdpr.set(true);
    uprava.iZibOrdin.set(int(Access::View));
    answerAs({"0", "0", "0"});
    // The clipboard, a file of their own, or a command line: each is the patient's name and birth number.
    for (const auto& [device, caption] : std::initializer_list<std::pair<const Setting<bool>*, const char*>>{
             {&uconfig.lZibExtDigora, " RTG DIGORA"},
             {&uconfig.lZibExtVistaSoft, " RVG Vista Soft"},
             {&uconfig.lZibExtSeiva2, " EKG SEIVA 2 / 3"},
             {&uconfig.lZibExtEzDent, " RVG EzDent-i"},
             {&uconfig.lZibExtMyray, " RVG MyRay iRYS"}}) {
        SCOPED_TRACE(caption);
        device->set(true);
        ui.open<extprikaz>(woman());
        ui.choose("opgZarizeni", caption);
        ui.press("OK");
        ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty v souvislosti s nařízením o ochraně "
                  "osobních údajů (GDPR).");
        if (ui.hasWindow() && ui.has("opgZarizeni"))
            ui.press("Storno");
        device->set(false);
    }
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(Launcher, DigoraTellsOfAPatientAddedOnlyWhenItsLastAnswerIsZero)
{
    uconfig.lZibExtDigora.set(true);
    answerAs({"989", "0", "5"});
    ui.open<extprikaz>(woman());
    ui.choose("opgZarizeni", " RTG DIGORA");
    ui.press("OK");
    ui.waitUntil([this] { return requests.size() == 3; });
    ui.answer("Došlo k chybě při předávání parametrů externímu programu.");
    EXPECT_THAT(requests.value(1), HasText("$$DFWIN$$ CREATE -nNová__Jana_Marie -c85-71-12/1234"));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(Launcher, ASilentDigoraIsGivenUpAfterItsTime)
{
    uconfig.lZibExtDigora.set(true);
    deviceHost().digoraLimit = std::chrono::seconds(60);
    answerAs({""});
    ui.open<extprikaz>(woman());
    ui.choose("opgZarizeni", " RTG DIGORA");
    ui.press("OK");
    ui.waitUntil([this] { return !requests.isEmpty(); });
    clock.advance(std::chrono::seconds(61));
    ui.answer("Došlo k chybě při předávání parametrů externímu programu.");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

} // namespace
} // namespace zepir
