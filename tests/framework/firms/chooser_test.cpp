#include "data_source.h"
#include "framework/config/version_marks.h"
#include "framework/config/windconfig.h"
#include "framework/context/settings.h"
#include "framework/firms/data_wizard.h"
#include "framework/firms/firm_choice.h"
#include "framework/firms/zibstrom.h"
#include "framework/sys/versions.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include "support/driver/driver.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringEncoder>

namespace zepir {
namespace {

QString outline(const QTreeWidgetItem& node)
{
    QStringList children;
    for (int i = 0; i < node.childCount(); ++i)
        children << outline(*node.child(i));
    return node.text(0) + (children.isEmpty() ? "" : '(' + children.join(", ") + ')');
}

class Chooser : public DataSource {
protected:
    void open()
    {
        ui.start([this] { choice = chooseFirm(*dejfirmy()); });
    }

    zibstrom& tree() { return ui.find<zibstrom>("strom"); }

    FirmChoice choice;
    Driver ui;
};

TEST_F(Chooser, GroupsYearsAndVariantsAndOpensOnlyWhatIsOnePractice)
{
    addFirm("Zubní", 2026, 2);
    addFirm("ORDINACE", 2024);
    addFirm("Ordinace", 2023, 1);
    const QString wanted = addFirm("Ordinace", 2023, 2);
    addFirm("Zubní", 2026, 1);
    addFirm("Pobočka");
    EXPECT_EQ(dejfirmy()->dejvar("ZEPIR", "Ordinace ", 2023), 3);
    EXPECT_EQ(dejfirmy()->dejvar("ZEPIR", "Ordinace", 2024), 1);

    open();
    EXPECT_EQ(outline(*tree().invisibleRootItem()),
              "(Ordinace(rok 2023(varianta 1, varianta 2), rok 2024), Pobočka, Zubní(varianta 1, varianta 2))");
    ui.key(Qt::Key_Return);
    EXPECT_FALSE(ui.hasReturned());
    EXPECT_EQ(ui.text("datapath"), "");

    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        ui.key(key);
    EXPECT_EQ(ui.text("datapath") + ui.text("zpracrok") + ui.text("varianta"), wanted + "20232");
    ui.picture("dlgvyberfirmu2-varianty");
    ui.key(Qt::Key_Return);
    EXPECT_EQ(choice.lretval, FirmChoice::Open);
    EXPECT_EQ(choice.firm.datapath, wanted);
}

TEST_F(Chooser, AnswersWithTheCodeOfTheWayOut)
{
    const std::pair<std::function<void()>, FirmChoice::Code> cases[] = {
        {[&] { ui.press("Supersprávce"); }, FirmChoice::Manager},
        {[&] { ui.rightClick("Supersprávce"); }, FirmChoice::ServiceTool},
        {[&] { ui.key(Qt::Key_F12); }, FirmChoice::ManagerByService},
        {[&] { ui.key(Qt::Key_Escape); }, FirmChoice::Quit},
    };
    for (const auto& [leave, code] : cases) {
        open();
        ui.press("O K");
        leave();
        ASSERT_TRUE(ui.hasReturned());
        EXPECT_EQ(choice.lretval, code);
    }
}

TEST_F(Chooser, AReloadRefillsTheTreeAndKeepsToTheSelectedPractice)
{
    addFirm("Adam");
    addFirm("Bára");
    addFirm("Cyril");
    open();
    ui.choose("strom", "Bára");
    firms().zrus_firmu(1);
    ui.press("cmdRefresh");
    EXPECT_EQ(outline(*tree().invisibleRootItem()), "(Bára, Cyril)");
    ui.press("O K");
    EXPECT_EQ(choice.firm.nazev, "Bára");
}

TEST_F(Chooser, ListsADamagedPracticeAndSaysWhatIsDamaged)
{
    addFirm("Adam");
    const QString damaged = addFirm("Bára");
    ASSERT_TRUE(QFile::resize(damaged + "ZIB_USER.DBF", QFileInfo(damaged + "ZIB_USER.DBF").size() / 3));
    firms().reset_cache(-1);

    open();
    EXPECT_EQ(outline(*tree().invisibleRootItem()), "(Adam, " + fileNameOf(QDir::cleanPath(damaged)) + " (poškozená))");
    ui.key(Qt::Key_Down);
    EXPECT_THAT(ui.text("damage"), HasText("Soubor ZIB_USER.DBF s nastavením ordinace je poškozený."));
    EXPECT_EQ(ui.text("datapath"), damaged);
    ui.picture("dlgvyberfirmu2-poskozena");
    ui.press("O K");
    ui.answer("ve složce " + damaged + " nelze otevřít.\nSoubor ZIB_USER.DBF s nastavením ordinace je poškozený");
    EXPECT_FALSE(ui.hasReturned());
    ui.choose("strom", "Adam");
    EXPECT_FALSE(ui.has("damage"));
    ui.press("O K");
    EXPECT_EQ(choice.lretval, FirmChoice::Open);
    EXPECT_EQ(choice.firm.nazev, "Adam");
    EXPECT_THAT(listedNames(), testing::Contains("Adam")) << "the damaged one is never cached";
    EXPECT_TRUE(dejfirmy()->rows().back().damage.startsWith("Soubor ZIB_USER.DBF"));
}

// A practice that a newer program made is listed with what to do, and never opened: a station one version behind
// otherwise tells its user that there is no practice, and offers to start again.
TEST_F(Chooser, ListsAPracticeOfANewerDataVersionAndSaysToUpdateTheStation)
{
    for (const bool caching : {true, false}) {
        SCOPED_TRACE(caching);
        aplconfig.lZibSubjCaching.set(caching);
        firms().reset_cache(-1);
        const QString newer = addFirm(caching ? "Budoucí" : "Příští", 2026, 1, "2099.1");
        open();
        EXPECT_THAT(outline(*tree().invisibleRootItem()), HasText(" (novější verze dat)"));
        EXPECT_FALSE(ui.has("cmdDemo"));
        EXPECT_THAT(ui.text("damage"), HasText("Data jsou verze 2099.1, kterou zná až novější program."));
        ui.press("O K");
        ui.answer("data (verze 2099.1) jsou novější, než zná tento program (verze dat " + currentDataVersion() +
                  ").\n\nNa této stanici je starší verze programu.");
        EXPECT_FALSE(ui.hasReturned());
        ui.key(Qt::Key_Escape);
        ASSERT_TRUE(ui.hasReturned());
        EXPECT_EQ(dejverzidat(*settingsIn(newer)), "2099.1");
    }
}

TEST_F(Chooser, ComesBackInItsLastSize)
{
    oApp.oWConfig = std::make_shared<windconfig>(oApp.oAZumpa, "lekar");
    open();
    ui.window().setGeometry(120, 140, 780, 500);
    ui.press("Konec");
    // Again and again in the same place, not a title bar higher each time.
    for (int again = 0; again < 2; ++again) {
        open();
        EXPECT_EQ(ui.window().geometry(), QRect(120, 140, 780, 500));
        ui.press("Konec");
    }
}

TEST_F(Chooser, InStarterModeStartsTheRegisteredProgramAndStaysOpen)
{
    oApp.llParLoader = true;
    const QString folder = addFirm("Ordinace");
    open();
    EXPECT_EQ(outline(*tree().invisibleRootItem()), "(Zepir(Ordinace))");
    tree().select(1);
    ui.press("O K");
    ui.answer("zaregistrovaného programu neznámého typu (ZEPIR).");

    // Registered at the practice's version, but replaced since by an older one.
    QByteArray older = "MZ..";
    for (const QString& text : QStringList{"VS_VERSION_INFO", "FileVersion", "2025.1.3"}) {
        older += QStringEncoder(QStringEncoder::Utf16LE)(QString(text + QChar()));
        older += QByteArray(older.size() % 4, '\0');
    }
    regexe(*oApp.oAZumpa, {"ZEPIR", "2027.1", root.write("stary.exe", older)});
    ui.press("O K");
    ui.answer("zaregistrovaného programu neznámého typu (ZEPIR).");

    const QString program = root.write("program", "#!/bin/sh\nprintf %s \"$1\" >new && mv new started\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    regexe(*oApp.oAZumpa, {"ZEPIR", "2027.1", program});
    ui.press("O K");
    ui.waitUntil([&] { return fileExists(root / "started"); });
    EXPECT_EQ(QString(root.read("started")), "/FC:" + folder);
    ui.press("Konec");
}

TEST_F(Chooser, InStarterModeNamesTheFamilysProgramThatAPracticeNeeds)
{
    oApp.llParLoader = true;
    const auto restore = qScopeGuard([] { oApp.llParLoader = false; });
    // A practice's application is the name of its database.
    addFirm("Účetnictví", 2026, 1, "2027.1", "nexo.dbc");
    addFirm("Výplaty", 2026, 1, "2027.1", "mzdy.dbc");
    open();
    ui.choose("strom", "Účetnictví");
    ui.press("O K");
    ui.answer("zaregistrovaného programu NEXO verze 2027.1.");
    ui.choose("strom", "Výplaty");
    ui.press("O K");
    ui.answer("zaregistrovaného programu NEXO MZDY verze 2027.1.");
    ui.press("Konec");
}

TEST_F(Chooser, TheWizardProposesAFolderOrFindsAnExistingDataSource)
{
    QString folder;
    ui.start([&] { folder = datawizard(); });
    ui.press("cmdOk");
    EXPECT_EQ(ui.text("cCesta"), documentsFolder() + "ZEPIR/Data/");
    ui.press("cCesta_pick");
    ui.choosePath(root.path());
    ui.press("cmdOk");
    EXPECT_EQ(ui.text("cCesta"), root / "Data/");
    ui.press("Cmdzpet");
    ui.press("Cmdzpet");

    ui.choose("nTyp", "Zpřístupnění");
    ui.press("cmdOk");
    EXPECT_FALSE(ui.isEnabled("cmdOk"));
    ui.press("cCesta_pick");
    ui.choosePath(root.path());
    ui.answer("V zadaném adresáři nebyla nalezena potřebná data.");
    ui.press("cCesta_pick");
    ui.choosePath(root / "Data");
    ui.press("cmdOk");
    ui.press("Dokončit");
    EXPECT_EQ(folder, root / "Data/");

    ui.start([&] { folder = datawizard(); });
    ui.press("Storno");
    EXPECT_EQ(folder, "");
}

} // namespace
} // namespace zepir
