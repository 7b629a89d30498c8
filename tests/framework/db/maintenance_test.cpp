#include "fixture.h"
#include "framework/context/aplikace.h"
#include "framework/db/common_tables.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/dbxfixer.h"
#include "framework/db/id_repair.h"
#include "framework/db/maintenance.h"
#include "framework/db/validation.h"
#include "support/base/accidents.h"
#include "support/crash/crash_points.h"

namespace zepir {
namespace {

using testing::ElementsAre;

/// Leaves the index of the ids without the newest row, as a write that was lost on the way would.
constexpr char kLoseIndexEntry[] =
    R"(DROP INDEX "KARTA.id"; CREATE UNIQUE INDEX "KARTA.id" ON KARTA (id) WHERE id < 600;
    PRAGMA writable_schema = ON;
    UPDATE sqlite_schema SET sql = 'CREATE UNIQUE INDEX "KARTA.id" ON KARTA (id)' WHERE name = 'KARTA.id')";

TEST_F(DbTest, TheFastValidationSeesTheSchemaAndTheFullOneEveryPage)
{
    const auto verdicts = [&] {
        const Database database = Database::open(databaseIn(practice)).valueOr({});
        return std::pair(bool(validatedb(database, Validation::FAST)), bool(validatedb(database, Validation::FULL)));
    };
    const auto sound = filesOf(practice);
    const std::tuple<const char*, std::function<void()>, bool> accidents[] = {
        {"table", [&] { tamper("DROP TABLE ODBORN"); }, false},
        {"tag", [&] { tamper("DROP INDEX \"KARTA.jmeno\""); }, false},
        {"cut", [&] { source.write("DATA1/zepir.dbc", sound["zepir.dbc"].chopped(4096)); }, false},
        {"page", [&] { overwritePageWith("poznamka 300."); }, true},
        {"index", [&] { tamper(kLoseIndexEntry); }, true},
        {"settings", [&] { source.write("DATA1/ZIB_USER.DBF", "x"); }, true},
    };
    EXPECT_EQ(verdicts(), std::pair(true, true));
    for (const auto& [name, happen, passesFast] : accidents) {
        restore(practice, sound);
        happen();
        EXPECT_EQ(verdicts(), std::pair(passesFast, false)) << name;
    }
    EXPECT_FALSE(run([&] { return bool(validateAtStart(open(practice), Validation::FULL)); }, {"je poškozena"}));
}

TEST_F(DbTest, ATesterSeesEveryFaultAndIsAsked)
{
    tamper("DROP INDEX \"KARTA.jmeno\"");
    schema->declared[0].fields[0].width = 40;
    schema->declared[1].fields[0].width = 4;
    schema->declared << TableDef{"NOVA", {{"id", FieldType::Integer}}, {TagDef{.name = "id"}}};
    oApp.sys_pltf_runtime = false;
    EXPECT_TRUE(run([&] { return bool(validatedb(open(practice), Validation::FAST)); }, {"kontejneru", "jedeme dál"}));

    Validity validity;
    ui.start([&] { validity = validatedb(open(practice), Validation::FULL); });
    // Each check names every table that fails it: a missing one by all three, one with wrong fields by its tags too.
    for (const char* fault :
         {"databázové tabulky (NOVA)", "nejsou správné (KARTA, ODBORN, NOVA)", "správné indexy (KARTA, NOVA)"})
        ui.answer(fault);
    ui.answer("opravit poškozenou databázi?", "Ano");
    EXPECT_FALSE(validity);
    EXPECT_EQ(validity.lcAction, Validity::Action::ANO);
}

TEST_F(DbTest, TheServiceCuresTheIndexThatTheQuickTestFinds)
{
    const auto test = [&] { return test_indexu(open(practice)); };
    EXPECT_TRUE(run(test));
    tamper(kLoseIndexEntry);
    EXPECT_FALSE(run(test, {"Indexace a setřepání"}));
    EXPECT_TRUE(run([&] { return index_tables(practice); }));
    EXPECT_TRUE(run(test));
    // An index that the file lacks altogether is no better.
    tamper(R"(DROP INDEX "KARTA.id")");
    EXPECT_FALSE(run(test, {"Indexace a setřepání"}));
}

TEST_F(DbTest, TheServicePacksMendsIdsAndRaisesCounters)
{
    tamper(R"(DROP INDEX "KARTA.id"; CREATE INDEX "KARTA.id" ON KARTA (id);
        UPDATE KARTA SET _deleted = 1 WHERE id = 1; UPDATE KARTA SET id = 0 WHERE id = 2;
        UPDATE KARTA SET id = 3, jmeno = 'Dvojče', pozn = iif(id = 5, 'jiná', '') WHERE id IN (3, 4, 5);
        CREATE TRIGGER zakaz BEFORE DELETE ON KARTA BEGIN SELECT raise(ABORT, 'ne'); END)");
    EXPECT_EQ(test_duplid(open(practice).rows("KARTA")), 1);
    EXPECT_EQ(is_empty_id(open(practice).rows("KARTA")), 1);
    ASSERT_TRUE(run([&] { return index_tables(practice); }));

    Cursor cards = open(practice).cursor("KARTA");
    EXPECT_EQ(cards.rows().withDeleted().count(), kCards - 3);
    const auto twins = cards.matching("jmeno", "dvojče").toList();
    ASSERT_EQ(twins.size(), 2U);
    EXPECT_EQ(twins[0].get<int>("id"), 3);
    EXPECT_EQ(twins[1].get<int>("id"), kCards + 1);
    EXPECT_EQ(twins[1].get<QString>("vystavil"), "sestra");
    EXPECT_EQ(storeOf(practice)->dejlastid("KARTA"), kCards + 1);
    EXPECT_THROW(cards.zap(), Failure) << "the trigger is back";
}

TEST_F(DbTest, TheServiceChangesNothingWhenItCannotFinish)
{
    const auto service = [&] { return index_tables(practice); };
    auto before = filesOf(practice);
    {
        ASSERT_OK(otevridb(practice));
        const Database station = open(practice);
        EXPECT_FALSE(run([&] { return ranni_indexovani(practice); }, {"je blokován souběžně"}));
        EXPECT_NE(cDatabase1(), "");
        EXPECT_FALSE(run(service, {"zabraňující výhradnímu přístupu"}));
    }
    {
        const FullDisk full(20'000);
        EXPECT_FALSE(run(service, {"není dost místa"}));
    }
    EXPECT_TRUE(is_dbc_valid(open(practice)));
    EXPECT_EQ(filesOf(practice), before);

    overwritePageWith("poznamka 300.");
    before = filesOf(practice);
    EXPECT_FALSE(run(service, {"narušena validita"}));
    EXPECT_EQ(filesOf(practice), before);
}

TEST_F(DbTest, AKilledServiceLeavesAllRowsPackedOrNone)
{
    tamper("UPDATE KARTA SET _deleted = id % 2; UPDATE ODBORN SET _deleted = 1");
    const auto before = filesOf(practice);
    const auto check = [&] {
        const Database database = open(practice);
        EXPECT_TRUE(validatedb(database, Validation::FULL));
        EXPECT_EQ(database.rows("KARTA").count(), kCards / 2);
        EXPECT_EQ(database.rows("KARTA").withDeleted().count() == kCards,
                  database.rows("ODBORN").withDeleted().exists());
    };
    EXPECT_GT(crashEverywhere([&] { restore(practice, before); }, [&] { ranni_indexovani(practice); }, check), 8);
    EXPECT_FALSE(open(practice).rows("ODBORN").withDeleted().exists());
}

TEST_F(DbTest, TheCommonDatabaseIsRebuiltFromWhatCanBeRead)
{
    const qint64 marks = commonDatabase().rows("ZNACKYW").count();
    EXPECT_FALSE(dbxfixer::create_database(commonDatabasePath(), commonTables()));
    closedbc("spolecne");
    overwritePageWith("Korunka zlatá E2", "SPOLECNE/spolecne.dbc");

    EXPECT_THAT(*dbxfixer::create_database(commonDatabasePath(), commonTables()), ElementsAre("ZNACKYW"));
    EXPECT_TRUE(is_dbc_valid(commonDatabase()));
    EXPECT_THAT(commonDatabase().rows("ZNACKYW").count(), testing::AllOf(testing::Gt(marks / 2), testing::Lt(marks)));
    EXPECT_EQ(commonDatabase().rows("SLONAZ").count(), 10);
}

} // namespace
} // namespace zepir
