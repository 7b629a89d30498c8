#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/db/dbcontrol.h"
#include "framework/firms/backup/fixture.h"
#include "framework/firms/backup/practice_import.h"
#include "framework/firms/backup/restoring.h"
#include "framework/firms/datzdroj.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"
#include "support/base/accidents.h"
#include "support/crash/crash_points.h"

#include <QMessageBox>

#include <set>

namespace zepir {
namespace {

using namespace testing;

/// An archive of the practice as it was, the practice as it is since, and the program at its chooser.
class Accidents : public BackupTest {
protected:
    /// The tables and subfolders, and a mark in the settings, which are a file of their own.
    using State = std::pair<QMap<QString, QByteArray>, QString>;

    Accidents()
    {
        ulozpoznamku(*oApp.oZumpa, "archived");
        archivedZip = archive("archived.zip");
        archived = {contentsOf(practice), "archived"};
        work();
        ulozpoznamku(*oApp.oZumpa, "present");
        presentZip = archive("present.zip");
        present = {contentsOf(practice), "present"};
        program.leavePractice();
    }

    /// As the next start finds it.
    static State stateOf(const QString& folder)
    {
        EXPECT_OK(otevridb(folder));
        uzavridb();
        return {contentsOf(folder), dejpoznamku(**zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm))};
    }

    void returnToPresent() const
    {
        removeFolder(practice).orThrow();
        ZipReader::open(presentZip)->extractAll(practice).orThrow();
    }

    bool restore() const
    {
        oApp.sys_datapath1 = practice;
        return Restore{Restore::Kind::DailyBackup, archivedZip, outside / "nahrazena.zip"}.run() ==
               Restore::Outcome::Restored;
    }

    /// Runs it to its end, agreeing to everything, and returns how many boxes there were.
    int runThrough(const std::function<void()>& work)
    {
        int boxes = 0;
        for (ui.start(work); const auto* box = dynamic_cast<QMessageBox*>(&ui.window()); ++boxes)
            ui.answer("", box->findChild<QWidget*>("cmdAno") ? "Ano" : "OK");
        return boxes;
    }

    void forgetImport() const
    {
        // The killed processes all inherit our temporary folder, and our next name in it.
        for (const QString& left : listFolders(privateTempFolder()))
            removeFolder(privateTempFolder() + left).orThrow();
        if (folderExists(target))
            removeFolder(target).orThrow();
        oApp.oDatovyZdroj->firms().zrus_firmu(2);
    }

    const QString target = source + "DATA2/";
    const QList<qint64> diskSizes = {0, 4'000, 60'000, 400'000, 1'500'000, 100'000'000};
    QString archivedZip;
    QString presentZip;
    State archived;
    State present;
    std::set<bool> outcomes;
};

TEST_F(Accidents, AKilledRestoreLeavesThePracticeWhollyOldOrWhollyNew)
{
    const auto check = [&] {
        const State state = stateOf(practice);
        EXPECT_TRUE(state == present || state == archived);
        outcomes.insert(state == archived);
    };
    EXPECT_GT(crashEverywhere([&] { returnToPresent(); }, [&] { restore(); }, check, 5), 15);
    EXPECT_EQ(outcomes.size(), 2U);
    EXPECT_EQ(stateOf(practice), archived);
}

TEST_F(Accidents, ARestoreOntoAFullDiskSaysSoAndKeepsThePractice)
{
    for (const qint64 room : diskSizes) {
        returnToPresent();
        bool restored = false;
        const int boxes = runThrough([&] {
            const FullDisk full(room);
            restored = restore();
        });
        EXPECT_EQ(boxes == 0, restored) << room;
        EXPECT_EQ(stateOf(practice), restored ? archived : present) << room;
        outcomes.insert(restored);
    }
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST_F(Accidents, AKilledImportRegistersOnlyAWholePractice)
{
    const auto check = [&] {
        const bool isRegistered = registeredFolders().contains(target);
        if (isRegistered || fileExists(target + "zepir.dbc"))
            EXPECT_EQ(stateOf(target), archived);
        outcomes.insert(isRegistered);
    };
    const auto bringIn = [&] { runThrough([&] { importArchive(archivedZip, target); }); };
    EXPECT_GT(crashEverywhere([&] { forgetImport(); }, bringIn, check, 7), 15);
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST_F(Accidents, AnImportOntoAFullDiskSaysSoAndRegistersNothing)
{
    for (const auto& [bringIn, from] : {std::pair{&importArchive, presentZip}, {&importFolder, practice}}) {
        for (const qint64 room : diskSizes) {
            forgetImport();
            int id = 0;
            const int boxes = runThrough([&, run = bringIn, path = from] {
                const FullDisk full(room);
                id = run(path, target);
            });
            EXPECT_EQ(registeredFolders().contains(target), id != 0) << room;
            EXPECT_EQ(fileExists(target + "zepir.dbc"), id != 0) << room;
            if (id != 0)
                EXPECT_EQ(stateOf(target), present) << room;
            else
                EXPECT_GT(boxes, 1) << room;
            outcomes.insert(id != 0);
        }
    }
    EXPECT_EQ(outcomes.size(), 2U);
    EXPECT_EQ(stateOf(practice), present);
}

} // namespace
} // namespace zepir
