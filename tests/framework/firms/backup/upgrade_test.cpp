#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/identity.h"
#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/fixture.h"
#include "framework/firms/datzdroj.h"
#include "platform/core/clock.h"
#include "platform/core/date.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/registry.h"
#include "platform/zip/zip_reader.h"
#include "support/base/accidents.h"

#include "framework/db/replacement.h"
#include "framework/db/upgrade.h"
#include "framework/firms/firm_list.h"
#include "platform/os/paths.h"
#include "support/crash/crash_points.h"
#include <QDir>
#include <QDirIterator>
#include <QSettings>

namespace zepir {
namespace {

using namespace testing;

/// The data source and the practice as version 2026.1 has left them, and the program ended.
class SystemUpgrade : public BackupTest {
protected:
    SystemUpgrade()
    {
        program.leavePractice();
        setDataVersion(practice, "2026.1");
        oApp.oDatovyZdroj->firms().resetAllCaches();
        zrusverziapp(*oApp.oAZumpa, "ZEPIR", "2027.1");
        program.quit();
    }

    void markThePractice()
    {
        EXPECT_EQ(ui.title(), "Upgrade firem");
        ui.choose("zibgrd1", "Ordinace");
        ui.key(Qt::Key_Space);
        ui.press("OK");
    }

    QString dataVersion() const { return dejverzidat(**zumpa::open(practice + "ZIB_USER.DBF", zumpa::Table::Firm)); }
};

TEST_F(SystemUpgrade, IsOfferedUntilItHasRunOnce)
{
    const auto before = contentsOf(practice);
    program.launch();
    ui.press("Storno");
    EXPECT_TRUE(program.hasEnded());

    program.launch();
    markThePractice();
    ui.answer("Byl proveden upgrade u 1 firem z 1 vybraných.");
    EXPECT_EQ(dataVersion(), "2027.1");
    EXPECT_EQ(contentsOf(practice), before);

    // The practice as it was is kept beside the backups, whose rotation leaves it alone.
    const QString kept = backups + "PRED_UPGRADE_2026.1_" + dtos(Clock::today()) + ".ZIP";
    ASSERT_OK(aplconfig.iZibBKPocet.save(1));
    sys_rotate(backups, "ZIP");
    ASSERT_TRUE(fileExists(kept));
    const QString unpacked = outside / "pred_upgrade/";
    ASSERT_OK(ZipReader::open(kept)->extractAll(unpacked, archivePassword(ArchiveGroup::BAK)));
    EXPECT_EQ(dejverzidat(**zumpa::open(unpacked + "ZIB_USER.DBF", zumpa::Table::Firm)), "2026.1");
    EXPECT_TRUE(fileExists(unpacked + "MEDIA/2025/snímek.jpg"));
    EXPECT_FALSE(fileExists(unpacked + "ZALOHY/20250405.ZIP"));
    program.quit();

    program.launch();
    ui.press("O K");
    program.logIn();
}

TEST_F(SystemUpgrade, APracticeThatCannotBeArchivedAsItWasIsNotUpgraded)
{
    const auto before = contentsOf(practice);
    program.launch();
    {
        const FullDisk full(20'000);
        markThePractice();
        ui.answer("Nemohu vytvořit archiv " + backups + "PRED_UPGRADE_2026.1_20250405.ZIP.");
    }
    ui.answer("Firmu Ordinace (2025) se nepodařilo před upgradem archivovat, a proto nebyla upgradována.");
    ui.answer("Byl proveden upgrade u 0 firem z 1 vybraných.");
    EXPECT_EQ(dataVersion(), "2026.1");
    EXPECT_EQ(contentsOf(practice), before);
    EXPECT_FALSE(fileExists(backups + "PRED_UPGRADE_2026.1_20250405.ZIP"));
}

/// Every file and folder inside the folder, hidden ones too, by its path inside it; a folder's ends in "/".
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        const bool isFolder = it.fileInfo().isDir();
        files.insert(path.mid(folder.size()) + (isFolder ? "/" : ""),
                     isFolder ? QByteArray() : readFile(path).orThrow());
    }
    return files;
}

void putBack(const QString& folder, const QMap<QString, QByteArray>& files)
{
    QDir(folder).removeRecursively();
    for (const auto& [name, bytes] : files.asKeyValueRange()) {
        ASSERT_OK(makeFolder(folderOf(folder + name)));
        if (!name.endsWith('/'))
            ASSERT_OK(writeFile(folder + name, bytes));
    }
}

TEST_F(SystemUpgrade, CutOffInItsSwapItIsFinishedBeforeThePracticesAreListed)
{
    const auto before = contentsOf(practice);
    const auto asItWas = filesIn(practice);
    // The practice as each kill after the swap was decided leaves it.
    std::vector<QMap<QString, QByteArray>> cutOff;
    program.launch();
    EXPECT_EQ(ui.title(), "Upgrade firem");
    crashEverywhere([&] { putBack(practice, asItWas); }, [&] { upgrade_firmu(practice, 2025); },
                    [&] {
                        if (isReplacementDecided(practice))
                            cutOff.push_back(filesIn(practice));
                    });
    ui.press("Storno");
    ASSERT_TRUE(program.hasEnded());
    ASSERT_FALSE(cutOff.empty());

    for (size_t each = 0; each < cutOff.size(); ++each) {
        SCOPED_TRACE("cut off at the swap's step " + std::to_string(each + 1) + " of " + std::to_string(cutOff.size()));
        putBack(practice, cutOff[each]);
        program.launch();
        ui.answer("Přerušený upgrade firmy ve složce " + practice + " byl dokončen.");
        // Nothing is left to upgrade, so no empty list is offered.
        EXPECT_EQ(ui.title(), "Výběr zdravotnického zařízení");
        EXPECT_EQ(dataVersion(), "2027.1");
        EXPECT_EQ(contentsOf(practice), before);
        EXPECT_FALSE(isReplacementDecided(practice));
        zrusverziapp(*oApp.oAZumpa, "ZEPIR", "2027.1");
        program.quit();
    }
}

TEST_F(SystemUpgrade, CutOffAfterThePracticesWereUpgradedItSaysSoAndGoesOn)
{
    program.launch();
    EXPECT_EQ(ui.title(), "Upgrade firem");
    // Killed after the practice's swap, before the run was marked as done.
    ASSERT_TRUE(upgrade_firmu(practice, 2025));
    ui.press("Storno");
    ASSERT_TRUE(program.hasEnded());

    program.launch();
    ui.answer("Upgrade firem na verzi dat 2027.1 byl již proveden, žádná další firma na upgrade nečeká.");
    EXPECT_EQ(ui.title(), "Výběr zdravotnického zařízení");
    EXPECT_EQ(dataVersion(), "2027.1");
    program.quit();
    // Marked now, the next start asks nothing.
    program.launch();
    EXPECT_EQ(ui.title(), "Výběr zdravotnického zařízení");
}

TEST_F(SystemUpgrade, APracticeLeftUntickedIsListedAsWaitingForItsUpgrade)
{
    program.launch();
    ui.press("OK");
    ui.answer("Nebyla vybrána žádná firma!", "Ano");
    ui.answer("Byl proveden upgrade u 0 firem z 0 vybraných.");
    EXPECT_EQ(ui.title(), "Výběr zdravotnického zařízení");
    EXPECT_THAT(ui.items("strom"), Contains("Ordinace (čeká na upgrade)"));
    ui.choose("strom", "Ordinace (čeká na upgrade)");
    ui.press("O K");
    ui.answer("Ordinaci \"Ordinace\" ve složce " + practice +
              " nelze otevřít: její data (verze 2026.1) čekají na "
              "upgrade na verzi 2027.1.\n\nUpgrade povolíte v okně Supersprávce tlačítkem Upgrade firem");
    EXPECT_EQ(dataVersion(), "2026.1");
}

// On data that a newer program has upgraded, the run offers no empty list: it says that this station is behind, and
// the chooser lists the practice with the same notice.
TEST_F(SystemUpgrade, OnDataOfANewerVersionSaysThatTheStationIsBehind)
{
    setDataVersion(practice, "2099.1");
    program.launch();
    ui.answer("Žádná firma nečeká na upgrade na verzi dat 2027.1: data firmy \"Ordinace\" jsou verze 2099.1, kterou "
              "zná až novější program.\rNa této stanici je starší verze programu.");
    EXPECT_EQ(ui.title(), "Výběr zdravotnického zařízení");
    EXPECT_THAT(ui.items("strom"), Contains("Ordinace (novější verze dat)"));
    ui.press("O K");
    ui.answer("její data (verze 2099.1) jsou novější, než zná tento program");
    EXPECT_EQ(dataVersion(), "2099.1");
}

TEST_F(SystemUpgrade, APracticeInUseIsLeftForTheManagerToOfferAgain)
{
    {
        const auto station = Database::open(practice + "zepir.dbc");
        program.launch();
        ui.press("OK");
        ui.answer("Nebyla vybrána žádná firma!", "Ne");
        markThePractice();
        ui.answer("Nemohu otevřít firmu Ordinace (2025).", "Ano");
        ui.answer("Patrně v ní někdo pracuje.", "Ne");
        ui.answer("Byl proveden upgrade u 0 firem z 1 vybraných.");
    }
    EXPECT_EQ(dataVersion(), "2026.1");

    ui.press("Supersprávce");
    ui.type("txtHeslo", Program::kPassword);
    ui.press("OK");
    ui.press("Import");
    ui.choose("ZibTypImportu", "Upgrade více složek najednou");
    ui.picture("dlgimport-upgrade");
    ui.press("OK");
    ui.answer("umožnit hromadný upgrade", "Ano");
    markThePractice();
    ui.answer("Byl proveden upgrade u 1 firem z 1 vybraných.");
    EXPECT_EQ(dataVersion(), "2027.1");
}

TEST_F(SystemUpgrade, TakesOverThePreviousVersionsDataSourceAndTemplates)
{
    const QString key = "Software\\ORMELA a.s.\\ZEPIR\\";
    QSettings(QSettings::IniFormat, QSettings::UserScope, "zepir", "registry").clear();
    ASSERT_OK(setRegistryValue(key + "2026.1", "Datovy zdroj", source));
    ASSERT_OK(makeFolder(source + "TISKY/ZEPIR261"));
    ASSERT_OK(writeFile(source + "TISKY/ZEPIR261/moje.report", "use list"));
    program.launch();
    markThePractice();
    ui.answer("Byl proveden upgrade u 1 firem");
    EXPECT_EQ(registryValue(key + "2027.1", "Datovy zdroj"), source);
    EXPECT_EQ(oApp.vedlejsi_sablony, source + "TISKY/ZEPIR271/");
    EXPECT_TRUE(fileExists(oApp.vedlejsi_sablony + "moje.report"));
}

/// A practice of the generation before years, variants and data versions, on a data source that is up to date.
class TakeOver : public BackupTest {
protected:
    TakeOver()
    {
        program.leavePractice();
        {
            const auto settings = zumpa::open(practice + "ZIB_USER.DBF", zumpa::Table::Firm);
            ulozverzidat(**settings, "");
            ulozzpracrok(**settings, 0);
            ulozvariantu(**settings, 0);
        }
        oApp.oDatovyZdroj->firms().resetAllCaches();
        program.quit();
    }
};

TEST_F(TakeOver, StartsTheUpgradeRunAndThePracticeStaysInTheChooser)
{
    program.launch();
    EXPECT_EQ(ui.title(), "Upgrade firem");
    ui.choose("zibgrd1", "Ordinace");
    ui.key(Qt::Key_Space);
    ui.press("OK");
    ui.answer("Byl proveden upgrade u 1 firem z 1 vybraných.");

    const auto settings = zumpa::open(practice + "ZIB_USER.DBF", zumpa::Table::Firm);
    EXPECT_EQ(dejverzidat(**settings), "2027.1");
    EXPECT_EQ(dejzpracrok(**settings), 2025);
    EXPECT_GT(dejvariantu(**settings), 0);
    ui.press("O K");
    program.logIn();
}

} // namespace
} // namespace zepir
