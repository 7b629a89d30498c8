#include "fixture.h"
#include "platform/table/database_file.h"
#include "support/base/accidents.h"

#include <QDir>

#include <sqlite3.h>

namespace zepir {
namespace {

using FilesTest = TableTest;
using testing::ElementsAre;

/// Runs SQL as the plain shell would, with nothing of ours registered, and returns the first column.
QStringList plainSql(const QString& path, const char* sql)
{
    sqlite3* database = nullptr;
    QStringList column;
    const auto collect = [](void* list, int, char** values, char**) {
        static_cast<QStringList*>(list)->append(values[0]);
        return 0;
    };
    sqlite3_open(path.toUtf8().constData(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, collect, &column, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return column;
}

TEST_F(FilesTest, PlainSqliteCanReadAndCheckTheFile)
{
    create().append(person(1, "Žofie").set(OSOBY::order, "1.5"_d).set(OSOBY::datum, QDate(2025, 4, 5)));
    EXPECT_THAT(plainSql(path, "SELECT name FROM sqlite_schema WHERE type = 'table'"), ElementsAre("OSOBY", "RADKY"));
    EXPECT_THAT(plainSql(path, "SELECT jmeno || ' ' || \"order\" || ' ' || datum FROM OSOBY; PRAGMA integrity_check"),
                ElementsAre("Žofie 150 20250405", "ok"));

    plainSql(path, "UPDATE OSOBY SET jmeno = 'Anna'; DROP INDEX \"OSOBY.kod\"");
    Database database = open(OpenMode::Exclusive);
    ASSERT_OK(database.reindex());
    EXPECT_TRUE(database.find(OSOBY::jmeno, "anna"));
    EXPECT_TRUE(database.find(OSOBY::kod, ""));
}

TEST_F(FilesTest, ABadFileIsRefusedByNameAndLeftAsItIs)
{
    createWith(QStringList(500, "x"));
    const QByteArray good = folder.read("test.dbc");
    plainSql(folder / "other.db", "CREATE TABLE t (a)");
    const std::tuple<QString, QByteArray, int> cases[] = {
        {"empty.dbf", {}, TableError::kForeignFile},
        {"text.dbf", QByteArray(5000, 'x'), TableError::kForeignFile},
        {"sqlite.dbf", folder.read("other.db"), TableError::kForeignFile},
        {"half.dbf", good.left(good.size() / 2), TableError::kDamaged},
        {"short.dbf", good.chopped(10), TableError::kDamaged},
        {"locked.dbf", good, TableError::kReadOnly},
    };
    for (const auto& [name, bytes, number] : cases) {
        const QString file = folder.write(name, bytes);
        if (number == TableError::kReadOnly)
            QFile::setPermissions(file, QFile::ReadOwner);
        const auto opened = Database::openOrCreate(file, {RADKY::definition()});
        ASSERT_FALSE(opened) << name;
        EXPECT_EQ(opened.error().number, number) << name;
        EXPECT_THAT(opened.error().text, HasText(name));
        EXPECT_EQ(folder.read(name), bytes) << name;
    }
    EXPECT_FALSE(QFile::exists(lockFileOf(folder / "text.dbf")));
    EXPECT_EQ(Database::open(folder / "none.dbf").error().number, TableError::kFileMissing);
    EXPECT_EQ(Database::create(path, {}).error().number, TableError::kFileExists);

    const Database readable = Database::open(folder / "LOCKED.DBF", OpenMode::ReadOnly).orThrow();
    EXPECT_EQ(readable.rows<OSOBY>().count(), 500);
    EXPECT_EQ(failureOf([&] { readable.append(line(1)); }), TableError::kReadOnly);
}

TEST_F(FilesTest, AFullDiskChangesNothing)
{
    const Database database = createWith({"Adam"});
    const QByteArray before = folder.read("test.dbc");
    auto people = database.cursor<OSOBY>();
    people.setBuffering(Buffering::PessimisticTable);
    people.set(OSOBY::pozn, QString(200'000, u'x'));
    {
        const FullDisk full(before.size());
        EXPECT_EQ(people.save().error().number, TableError::kDiskFull);

        // Too large for SQLite's cache, so that it fails in the middle of the transaction.
        Transaction transaction(database);
        database.append(line(1));
        const auto huge = person(2, "Eva").set(OSOBY::obraz, QByteArray(30'000'000, 'x'));
        EXPECT_EQ(failureOf([&] { database.append(huge); }), TableError::kDiskFull);
        EXPECT_NE(failureOf([&] { database.append(line(2)); }), 0);
        EXPECT_FALSE(transaction.commit());
    }
    {
        const FullDisk full(10'000);
        EXPECT_EQ(database.snapshot(folder / "copy.dbc").error().number, TableError::kDiskFull);
        EXPECT_EQ(Database::create(folder / "new.dbc", {OSOBY::definition()}).error().number, TableError::kDiskFull);
    }
    EXPECT_EQ(database.rows<RADKY>().count(), 0);
    EXPECT_EQ(folder.read("test.dbc"), before);
    EXPECT_THAT(QDir(folder.path()).entryList({"*.dbc", "*.tmp"}, QDir::Files | QDir::Hidden), ElementsAre("test.dbc"));
    EXPECT_OK(people.save());
}

TEST_F(FilesTest, ASnapshotHoldsOnlyWhatIsCommittedAndCursorsSurviveReopening)
{
    Database database = createWith({"Adam"});
    auto people = database.cursor<OSOBY>();
    Transaction transaction(database);
    people.set(OSOBY::jmeno, "Alois");
    ASSERT_OK(copyDatabase(path, folder / "copy.dbc"));
    ASSERT_OK(transaction.commit());

    database.close();
    EXPECT_EQ(failureOf([&] { people.record(); }), TableError::kClosed);
    ASSERT_OK(copyDatabase(folder / "copy.dbc", path));
    ASSERT_OK(database.reopen(OpenMode::Shared));
    EXPECT_EQ(people[OSOBY::jmeno], "Adam");
}

TEST_F(FilesTest, AReopenedDatabaseSeesWhatWasDoneToItsOwnFileWhileClosed)
{
    Database database = createWith({"Adam"});
    auto people = database.cursor<OSOBY>();
    EXPECT_EQ(people[OSOBY::jmeno], "Adam");
    database.close();
    plainSql(path, "UPDATE OSOBY SET jmeno = 'Eva'; CREATE TABLE dalsi (a)");
    ASSERT_OK(database.reopen(OpenMode::Shared));
    EXPECT_EQ(people[OSOBY::jmeno], "Eva");
    EXPECT_TRUE(database.tableNames().contains("dalsi"));

    database.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(100, 'x'));
    file.close();
    EXPECT_EQ(database.reopen(OpenMode::Shared).error().number, TableError::kForeignFile);
}

} // namespace
} // namespace zepir
