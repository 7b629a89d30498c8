#include "fixture.h"
#include "platform/os/files.h"
#include "platform/table/database_file.h"
#include "support/base/accidents.h"

#include <sqlite3.h>

#include <deque>
#include <random>
#include <thread>

namespace zepir {
namespace {

using namespace std::chrono_literals;
using StationsTest = TableTest;

TEST_F(StationsTest, ALockedRowIsRefusedUntilItsProcessDies)
{
    createWith({"Adam", "Eva"});
    ChildProcess other([&](const auto& signal) {
        auto people = open().cursor<OSOBY>();
        people.set(OSOBY::jmeno, "Alois");
        people.setBuffering(Buffering::PessimisticTable);
        people.set(OSOBY::jmeno, "neuloženo");
        signal();
        ChildProcess::hang();
    });
    ASSERT_TRUE(other.waitForSignal());

    auto people = open().cursor<OSOBY>();
    people.setLockWait(0ms);
    EXPECT_FALSE(people.lock());
    EXPECT_TRUE(people.isLockedByOther(1));
    EXPECT_EQ(people.trySet("kod", "X").error().number, TableError::kRowLocked);
    EXPECT_EQ(failureOf([&] { people.rows().orderedBy("id", Direction::Descending).remove(); }),
              TableError::kRowLocked);
    EXPECT_EQ(failureOf([&] { people.zap(); }), TableError::kRowLocked);
    EXPECT_EQ(people.count(), 2);
    EXPECT_TRUE(people.lockRow(2));

    int questions = 0;
    setRetryHandler([&](const Error&) {
        other.kill();
        return ++questions == 1;
    });
    EXPECT_OK(people.trySet("kod", "X"));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(people[OSOBY::jmeno], "Alois");
    setRetryHandler({});
}

TEST_F(StationsTest, ATableThatAnotherStationMakesOrDropsIsFoundAsTheFileHasIt)
{
    Database database = Database::create(path, {OSOBY::definition()}).orThrow();
    EXPECT_TRUE(database.hasTable("osoby"));
    EXPECT_FALSE(database.hasTable("RADKY"));
    EXPECT_FALSE(database.hasTable("sqlite_schema"));
    Database other = open();
    EXPECT_OK(other.createTable(RADKY::definition()));
    EXPECT_TRUE(database.hasTable("radky"));
    EXPECT_TRUE(database.hasTable("RADKY"));
    EXPECT_OK(other.dropTable("RADKY"));
    EXPECT_FALSE(database.hasTable("RADKY"));
    EXPECT_OK(database.createTable(RADKY::definition()));
    EXPECT_TRUE(other.hasTable("Radky"));
}

TEST_F(StationsTest, ATriggerSetAsItStandsLeavesTheSchemaThatOtherStationsRead)
{
    const Database database = createWith({"Adam"});
    const auto schemaVersion = [&] {
        sqlite3* plain = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(plain, "PRAGMA schema_version", -1, &query, nullptr);
        const qint64 version = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
        sqlite3_finalize(query);
        sqlite3_close(plain);
        return version;
    };
    const QString renamed = R"(CREATE TRIGGER "renamed" AFTER UPDATE ON "OSOBY" BEGIN DELETE FROM "RADKY"; END)";
    database.setTrigger("renamed", renamed);
    const qint64 version = schemaVersion();
    database.setTrigger("renamed", renamed);
    EXPECT_EQ(schemaVersion(), version);
    database.setTrigger("renamed",
                        QString(renamed).replace(R"(DELETE FROM "RADKY")", R"(UPDATE "RADKY" SET body = 0)"));
    EXPECT_GT(schemaVersion(), version);
    EXPECT_TRUE(database.hasTrigger("renamed"));
    database.setTrigger("renamed", {});
    EXPECT_FALSE(database.hasTrigger("renamed"));
}

TEST_F(StationsTest, FrozenBytesAreTheFileAsOfOneMomentWhileWritersWait)
{
    Database database = createWith({"Adam", "Eva"});
    const Database other = open();
    QByteArray bytes;
    {
        const Database::FrozenBytes frozen = database.frozenBytes();
        bytes.resize(frozen.size());
        ASSERT_TRUE(frozen.read(bytes.data(), bytes.size(), 0));
        EXPECT_FALSE(frozen.read(bytes.data(), 1, bytes.size()));
        EXPECT_EQ(failureOf([&] { other.append(person(3, "Josef")); }), TableError::kBusy);
    }
    EXPECT_EQ(bytes, readFile(path).orThrow());
    other.append(person(3, "Josef"));
    EXPECT_NE(readFile(path).orThrow(), bytes);
}

TEST_F(StationsTest, ExclusiveOpeningIsRefusedUntilItsProcessDies)
{
    create();
    for (const OpenMode held : {OpenMode::Exclusive, OpenMode::Shared}) {
        ChildProcess other([&](const auto& signal) {
            const Database database = open(held);
            signal();
            ChildProcess::hang();
        });
        ASSERT_TRUE(other.waitForSignal());
        EXPECT_EQ(Database::open(path, OpenMode::Exclusive).error().number, TableError::kInUse);
        EXPECT_EQ(Database::open(path).ok(), held == OpenMode::Shared);
        EXPECT_EQ(removeDatabase(path).error().number, TableError::kInUse);
        other.kill();
        EXPECT_OK(Database::open(path, OpenMode::Exclusive));
    }
}

TEST_F(StationsTest, WindowsOfOneProcessRefuseEachOther)
{
    const Database database = createWith({"Adam"});
    DataSession first;
    DataSession second;
    auto& edited = first.open<OSOBY>(database, Buffering::PessimisticTable);
    auto& watched = second.open<OSOBY>(database);
    EXPECT_EQ(watched[OSOBY::jmeno], "Adam");

    edited.set(OSOBY::jmeno, "Alois");
    EXPECT_FALSE(watched.lock());
    EXPECT_TRUE(first.open<OSOBY>(database, Buffering::None, "druha").lock());
    first.close("druha");
    {
        Transaction abandoned(database);
        ASSERT_OK(first.save());
    }
    EXPECT_FALSE(open().cursor<OSOBY>().lock()) << "the row is pending again, and so is locked again";
    ASSERT_OK(first.save());
    EXPECT_EQ(watched[OSOBY::jmeno], "Alois");

    open().rows<OSOBY>().set(OSOBY::jmeno, "Artur");
    EXPECT_TRUE(watched.lock());
    EXPECT_EQ(watched[OSOBY::jmeno], "Artur") << "a lock reads the row again";
}

TEST_F(StationsTest, BulkWorkGivesBackEveryLockButThoseAskedFor)
{
    const Database database = createWith(QStringList(1500, "x"));
    auto people = database.cursor<OSOBY>();
    const auto watcher = open().cursor<OSOBY>();
    ASSERT_TRUE(people.lockRow(700));
    Transaction transaction(database);
    people.rows().set(OSOBY::plati, true);
    EXPECT_TRUE(watcher.isLockedByOther(1499));
    ASSERT_OK(transaction.commit());
    for (const RecNo recno : {1, 699, 700, 701, 1500})
        EXPECT_EQ(watcher.isLockedByOther(recno), recno == 700) << recno;
}

TEST_F(StationsTest, RowsLockedTogetherAreLockedEachAsAloneAndTheFirstRefusedIsNamed)
{
    const Database database = createWith(QStringList(10, "x"));
    auto other = open().cursor<OSOBY>();
    ASSERT_TRUE(other.lockRow(5));
    auto people = database.cursor<OSOBY>();
    EXPECT_EQ(people.lockRows({2, 3, 4, 5, 6, 8}), 5);
    for (const RecNo recno : {1, 2, 3, 4, 6, 7, 8})
        EXPECT_EQ(other.isLockedByOther(recno), recno >= 2 && recno <= 4) << recno;

    other.unlockRow(5);
    EXPECT_EQ(people.lockRows({5, 6, 7, 8, 10}), 0);
    people.unlockRow(7);
    for (const RecNo recno : {1, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(other.isLockedByOther(recno), recno != 1 && recno != 7 && recno != 9) << recno;
    EXPECT_FALSE(other.lockRow(6));
    people.unlockAll();
    EXPECT_TRUE(other.lockRow(6));

    DataSession window;
    window.open<OSOBY>(database, Buffering::PessimisticTable).set(OSOBY::jmeno, "Adam");
    EXPECT_EQ(database.cursor<OSOBY>().lockRows({1, 2}), 1) << "a window of this process holds the first";
}

TEST_F(StationsTest, StationsThatStartAndCountTogetherLoseNothing)
{
    std::deque<ChildProcess> stations;
    for (int station = 0; station < 4; ++station) {
        stations.emplace_back([&](const auto&) {
            const Database database = Database::openOrCreate(path, {RADKY::definition()}).orThrow();
            for (int i = 0; i < 25; ++i)
                database.transact([&] { database.append(line(int(database.rows<RADKY>().count()))); }).orThrow();
        });
    }
    for (ChildProcess& station : stations)
        EXPECT_TRUE(station.waitForEnd());
    EXPECT_EQ(open().rows<RADKY>().sum(RADKY::id_hlava), 99 * 100 / 2);
}

TEST_F(StationsTest, AKilledSaveLeavesAllOfItOrNone)
{
    constexpr int kLines = 40;
    createWith({"počítadlo"});
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        ChildProcess writer([&](const auto& signal) {
            const Database database = open();
            DataSession session;
            auto& lines = session.open<RADKY>(database, Buffering::PessimisticTable);
            auto& people = session.open<OSOBY>(database, Buffering::PessimisticTable);
            for (;; signal()) {
                const int saves = people[OSOBY::id];
                people.set(OSOBY::id, saves + 1);
                for (int i = 0; i < kLines; ++i)
                    lines.append(line(saves, "řádek"));
                session.save().orThrow();
            }
        });
        ASSERT_TRUE(writer.waitForSignal());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
        writer.kill();

        const Database database = open();
        const int saves = database.cursor<OSOBY>()[OSOBY::id] - 1;
        ASSERT_GT(saves, round);
        ASSERT_EQ(database.rows<RADKY>().count(), saves * kLines);
        ASSERT_EQ(database.checkIntegrity(), QStringList());
    }
}

} // namespace
} // namespace zepir
