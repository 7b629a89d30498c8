#include "fixture.h"
#include "framework/config/identity.h"
#include "framework/context/aplikace.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/replacement.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/table/errors.h"
#include "support/crash/crash_points.h"

namespace zepir {
namespace {

using Files = QMap<QString, QByteArray>;

class ReplacementTest : public DbTest {
protected:
    ReplacementTest()
    {
        source.write("DATA1/ZALOHY/20250101.ZIP", "záloha");
        source.write("DATA1/DAVKY/stara", "dávka");
        source.write("DATA1/zbytek.txt", "zbytek");
        old = filesOf(practice);
        open(practice).rows("KARTA").remove();
        ulozfirmu(*storeOf(practice), "Nová");
        for (const char* name : {"zepir.dbc", "ZIB_USER.DBF"})
            incoming[name] = *readFile(practice + name);
        incoming["MEDIA/2026/novy.jpg"] = "nový";
        incoming["DAVKY/lekar/nova"] = "nová dávka";
        restore(practice, old);

        expected = old;
        expected.remove("MEDIA/2025/snimek.jpg");
        expected.remove("zbytek.txt");
        expected.insert(incoming);
    }

    Status replace() const
    {
        Replacement replacement = Replacement::begin(practice).orThrow();
        restore(replacement.path(), incoming);
        return replacement.commit({"media", "zbytek.txt", "zepir.dbc", "zepir.dbc.lck"});
    }

    Files old;
    Files incoming;
    Files expected;
};

TEST_F(ReplacementTest, CutOffAnywhereItLeavesThePracticeWhollyOldOrWhollyNew)
{
    std::set<bool> outcomes;
    const auto check = [&] {
        ASSERT_OK(otevridb(practice));
        uzavridb();
        const Files files = filesOf(practice);
        EXPECT_TRUE(files == old || files == expected) << files.keys().join(' ');
        outcomes.insert(files == old);
    };
    EXPECT_GT(crashEverywhere([&] { restore(practice, old); }, [&] { replace().orThrow(); }, check), 20);
    EXPECT_EQ(outcomes.size(), 2U);
    EXPECT_EQ(filesOf(practice), expected);
}

TEST_F(ReplacementTest, WhatCannotBeSwappedIsRefusedBeforeAnythingChanges)
{
    {
        const Database station = open(practice);
        EXPECT_EQ(replace().error().number, TableError::kInUse);
    }
    {
        const auto first = Replacement::begin(practice);
        EXPECT_EQ(Replacement::begin(practice).error().number, TableError::kInUse);
        EXPECT_OK(finishReplacement(practice));
        EXPECT_TRUE(folderExists(first->path())) << "another's work is not swept away";
    }
    EXPECT_FALSE(Replacement::begin(practice)->commit({"../ZIB_DATA.DBF"}));
    incoming["ZALOHY"] = "soubor místo složky";
    EXPECT_FALSE(replace());
    incoming.remove("ZALOHY");
    incoming["zepir.dbc"].chop(5000);
    EXPECT_EQ(replace().error().number, TableError::kDamaged);
    EXPECT_EQ(filesOf(practice), old);
}

TEST_F(ReplacementTest, OurOwnSettingsTableFollowsAndTheOldJournalGoes)
{
    oApp.oZumpa = storeOf(practice);
    source.write("DATA1/zepir.dbc-journal", "žurnál staré databáze");
    ASSERT_OK(replace());
    EXPECT_EQ(dejfirmu(*oApp.oZumpa), "Nová");
    EXPECT_EQ(filesOf(practice), expected);
}

} // namespace
} // namespace zepir
