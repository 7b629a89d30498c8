#include "framework/config/identity.h"
#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/firms/backup/fixture.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/zibstrom.h"
#include "framework/sys/versions.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QDirIterator>

namespace zepir {
namespace {

using namespace testing;

void copyTree(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        ASSERT_OK(makeFolder(folderOf(target)));
        ASSERT_OK(copyFile(file, target));
    }
}

/// The data source, with its register naming its practice where it was made, and the program ended.
class MovedDataSource : public BackupTest {
protected:
    MovedDataSource() { program.leavePractice(); }

    void registerDataSource(const QString& folder)
    {
        ui.start([&] { EXPECT_TRUE(oApp.oDatovyZdroj->regdatovyzdroj(folder)); });
    }
    void openThePractice()
    {
        ui.press("O K");
        program.logIn();
    }
    static QString dataVersionOf(const QString& folder)
    {
        return dejverzidat(**zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm));
    }
    QString chooserShows() { return ui.find<zibstrom>("strom").topLevelItem(0)->text(0); }
};

TEST_F(MovedDataSource, ACopyOpensAndUpgradesItsOwnPracticeAndNeverTheOriginal)
{
    const QString copy = outside / "kopie/";
    copyTree(source, copy);
    for (const QString& folder : {practice, copy + "DATA1/"})
        setDataVersion(folder, "2026.1");
    ASSERT_TRUE(
        zrusverziapp(**zumpa::open(copy + "ZIB_APPL.DBF", zumpa::Table::Application), "ZEPIR", currentDataVersion()));
    registerDataSource(copy);
    program.quit();

    program.launch();
    EXPECT_EQ(ui.title(), "Upgrade firem");
    ui.choose("zibgrd1", "Ordinace");
    ui.key(Qt::Key_Space);
    ui.press("OK");
    ui.answer("Byl proveden upgrade u 1 firem z 1 vybraných.");
    EXPECT_EQ(dataVersionOf(copy + "DATA1/"), currentDataVersion());
    EXPECT_EQ(dataVersionOf(practice), "2026.1");

    EXPECT_EQ(chooserShows(), "Ordinace");
    openThePractice();
    EXPECT_EQ(oApp.sys_datapath1, copy + "DATA1/");

    // Without its folder the copy's practice is missing, whatever the original holds.
    program.leavePractice();
    program.quit();
    ASSERT_OK(removeFolder(copy + "DATA1"));
    program.launch();
    EXPECT_EQ(chooserShows(), "Ordinace (chybí)");
    ui.press("O K");
    ui.answer("její složka " + copy + "DATA1/ neexistuje.");
    EXPECT_FALSE(program.hasEnded());
}

TEST_F(MovedDataSource, AMovedOneFindsItsPracticeAndSaysHowToAddBackOneThatIsGone)
{
    const QString moved = outside / "presunuto/";
    registerDataSource(moved);
    program.quit();
    ASSERT_TRUE(QDir().rename(withoutSlash(source), withoutSlash(moved)));

    program.launch();
    EXPECT_EQ(chooserShows(), "Ordinace");
    openThePractice();
    EXPECT_EQ(oApp.sys_datapath1, moved + "DATA1/");
    program.leavePractice();
    program.quit();

    const QString aside = outside / "odlozeno";
    ASSERT_TRUE(QDir().rename(moved + "DATA1", aside));
    program.launch();
    EXPECT_EQ(chooserShows(), "Ordinace (chybí)");
    ui.press("O K");
    ui.answer("Vraťte složku ordinace na její místo, anebo ji přidejte znovu: v okně Supersprávce tlačítkem Import");

    // Put back, it opens again.
    ASSERT_TRUE(QDir().rename(aside, moved + "DATA1"));
    program.quit();
    program.launch();
    EXPECT_EQ(chooserShows(), "Ordinace");
    openThePractice();
    EXPECT_EQ(oApp.sys_datapath1, moved + "DATA1/");
}

} // namespace
} // namespace zepir
