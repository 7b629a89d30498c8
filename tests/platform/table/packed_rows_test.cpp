#include "platform/table/database.h"
#include "platform/table/declaration.h"
#include "platform/table/errors.h"
#include "platform/table/internal/packed_rows.h"
#include "platform/table/internal/sqlite.h"
#include "support/base/testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace zepir {
namespace {

using Table = std::vector<std::vector<qint64>>;

/// A packed table beside a plain one with the same rows, which every query must read alike.
class PackedRowsTest : public ::testing::Test {
protected:
    PackedRowsTest()
    {
        sqlite.execute("CREATE VIRTUAL TABLE occ USING packed_rows(id_hlava, id, id_hlava, id_table, _deleted)");
        sqlite.execute("CREATE TABLE plain (id INTEGER, id_hlava INTEGER, id_table INTEGER, _deleted INTEGER,"
                       " _recno INTEGER PRIMARY KEY)");
    }

    Table rowsOf(const QByteArray& query, std::initializer_list<qint64> values = {})
    {
        Statement statement(sqlite, query);
        for (const qint64 value : values)
            statement.bind(value);
        Table rows;
        while (statement.step()) {
            std::vector<qint64>& row = rows.emplace_back();
            for (int column = 0; column < 5; ++column)
                row.push_back(statement.number(column));
        }
        return rows;
    }

    /// The same query of both tables; `%1` stands for the table.
    void expectAlike(const char* query, std::initializer_list<qint64> values = {})
    {
        const QString text = QString::fromUtf8(query);
        EXPECT_EQ(rowsOf(text.arg("occ").toUtf8(), values), rowsOf(text.arg("plain").toUtf8(), values))
            << query << " with " << (values.size() ? *values.begin() : 0);
    }

    void write(const QByteArray& statement, std::initializer_list<qint64> values)
    {
        for (const char* table : {"occ", "plain"}) {
            Statement each(sqlite, QString::fromUtf8(statement).arg(table).toUtf8());
            for (const qint64 value : values)
                each.bind(value);
            each.step();
        }
    }

    void expectAllAlike()
    {
        const char* const columns = "SELECT id, id_hlava, id_table, _deleted, _recno FROM %1";
        expectAlike(QByteArray(columns).append(" ORDER BY _recno"));
        expectAlike(QByteArray(columns).append(" ORDER BY _recno DESC LIMIT 3"));
        expectAlike(QByteArray(columns).append(" ORDER BY rowid DESC"));
        for (const qint64 group : {1, 2, 3, 7, 40})
            expectAlike(QByteArray(columns).append(" WHERE id_hlava = ? ORDER BY _recno"), {group});
        for (const qint64 recno : {1, 2, 500, 1500, 3000, 99999}) {
            expectAlike(QByteArray(columns).append(" WHERE _recno = ?"), {recno});
            expectAlike(QByteArray(columns).append(" WHERE _recno > ? ORDER BY _recno LIMIT 700"), {recno});
            expectAlike(QByteArray(columns).append(" WHERE _recno >= ? AND _recno < ? + 50 ORDER BY _recno"),
                        {recno, recno});
            expectAlike(QByteArray(columns).append(" WHERE rowid <= ? ORDER BY _recno DESC LIMIT 5"), {recno});
        }
        // Read straight from the chunks, as a rebuild reads them, the rows after a number are the table's.
        for (const qint64 after : {0, 1, 1023, 1024, 1500, 99999}) {
            Table direct;
            const std::vector<std::int64_t> cells = sqlite.readPacked("occ", 1, 4, after, 700);
            for (size_t at = 0; at < cells.size(); at += 5)
                direct.push_back({cells[at + 1], cells[at + 2], cells[at + 3], cells[at + 4], cells[at]});
            EXPECT_EQ(direct, rowsOf("SELECT id, id_hlava, id_table, _deleted, _recno FROM plain WHERE _recno > ? "
                                     "ORDER BY _recno LIMIT 700",
                                     {after}))
                << after;
        }
        expectAlike("SELECT count(*), sum(id_table), max(id), 0, 0 FROM %1 WHERE _deleted = 0");
        expectAlike(QByteArray(columns).append(" WHERE _recno IN (3, 1025, 2049, 4000) ORDER BY id"));
    }

    Sqlite sqlite{QString(), Sqlite::Access::Create};
};

TEST_F(PackedRowsTest, RowsWrittenOneAtATimeReadAsAPlainTableHoldsThem)
{
    // Long runs of one group, across the size of a chunk, then writes here and there, as the upkeep makes them.
    sqlite.execute("BEGIN");
    qint64 id = 0;
    for (const auto& [group, count] : std::vector<std::pair<qint64, int>>{{1, 3}, {2, 2500}, {3, 1}, {7, 1100}})
        for (int each = 0; each < count; ++each, ++id)
            write("INSERT INTO %1 (id, id_hlava, id_table, _deleted) VALUES (?, ?, ?, 0)",
                  {id + 1, group, id * 7 % 1000});
    sqlite.execute("COMMIT");
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        const qint64 recno = qint64(random() % 3700) + 1;
        switch (random() % 4) {
        case 0:
            write("UPDATE %1 SET id_hlava = ?, id_table = ? WHERE _recno = ?", {qint64(random() % 8), step, recno});
            break;
        case 1:
            write("UPDATE %1 SET _deleted = 1 WHERE _recno = ?", {recno});
            break;
        case 2:
            write("DELETE FROM %1 WHERE _recno = ?", {recno});
            break;
        default:
            if (sqlite.numberOf("SELECT count(*) FROM plain WHERE _recno = " + QByteArray::number(recno)) == 0)
                write("INSERT INTO %1 (id, id_hlava, id_table, _deleted, _recno) VALUES (?, 40, ?, 0, ?)",
                      {recno, -step, recno});
            break;
        }
    }
    write("INSERT INTO %1 (id, id_hlava, id_table, _deleted) VALUES (99999, 3, 5, 0)", {});
    expectAllAlike();
    EXPECT_EQ(sqlite.lastInsertedRow(), sqlite.numberOf("SELECT max(_recno) FROM occ"));
}

TEST_F(PackedRowsTest, RowsAppendedInChunksReadAndChangeAsRowsWrittenOneByOne)
{
    std::vector<qint64> values;
    for (qint64 row = 0; row < 5000; ++row) {
        const qint64 group = row / 1700 + 1;
        values.insert(values.end(), {row + 1, group, (row * 13) % 4000, 0});
        Statement plain(sqlite, "INSERT INTO plain (id, id_hlava, id_table, _deleted) VALUES (?, ?, ?, 0)");
        plain.bind(row + 1).bind(group).bind((row * 13) % 4000).step();
    }
    sqlite.appendPacked("occ", 1, 4, values);
    EXPECT_LT(sqlite.numberOf("SELECT count(*) FROM occ_packed"), 10);
    expectAllAlike();
    // Then runs of a row or two, as most words have: more chunks than one statement stores.
    values.clear();
    for (qint64 row = 5000; row < 5301; ++row) {
        const qint64 group = 10 + row / 2 % 50;
        values.insert(values.end(), {row + 1, group, row % 9, 0});
        Statement plain(sqlite, "INSERT INTO plain (id, id_hlava, id_table, _deleted) VALUES (?, ?, ?, 0)");
        plain.bind(row + 1).bind(group).bind(row % 9).step();
    }
    sqlite.appendPacked("occ", 1, 4, values);
    expectAllAlike();
    write("UPDATE %1 SET id_hlava = 2 WHERE _recno IN (1, 1700, 3000)", {});
    write("DELETE FROM %1 WHERE _recno BETWEEN 1024 AND 1030", {});
    write("INSERT INTO %1 (id, id_hlava, id_table, _deleted) VALUES (5001, 3, 1, 0)", {});
    expectAllAlike();
}

TEST_F(PackedRowsTest, RowsRewrittenAtTheirNumbersReplaceThoseStoredOrFillTheGaps)
{
    sqlite.execute("BEGIN");
    for (qint64 row = 1; row <= 3000; ++row) {
        if (row % 1000 >= 100) // gaps, as rows erased for good leave
            write("INSERT INTO %1 (id, id_hlava, id_table, _deleted, _recno) VALUES (?, ?, ?, 1, ?)",
                  {row, row / 700 + 1, row * 3, row});
    }
    sqlite.execute("COMMIT");
    // Within a chunk, across two, in a gap, and past the last row; each with a group of its own, or its old one.
    std::vector<qint64> cells;
    for (const qint64 recno : {5, 150, 151, 699, 700, 701, 1010, 1500, 2999, 3001, 3500}) {
        const qint64 group = recno % 2 ? 7 : recno / 700 + 1;
        cells.insert(cells.end(), {recno, recno + 10000, group, -recno, 0});
        Statement plain(sqlite, "INSERT OR REPLACE INTO plain (id, id_hlava, id_table, _deleted, _recno)"
                                " VALUES (?, ?, ?, 0, ?)");
        plain.bind(recno + 10000).bind(group).bind(-recno).bind(recno).step();
    }
    sqlite.rewritePacked("occ", 1, 4, cells);
    expectAllAlike();
}

TEST_F(PackedRowsTest, AWriteThatIsRolledBackLeavesTheRowsAsTheyWere)
{
    write("INSERT INTO %1 (id, id_hlava, id_table, _deleted) VALUES (1, 1, 10, 0), (2, 1, 11, 0)", {});
    sqlite.execute("BEGIN");
    write("UPDATE %1 SET id_hlava = 5 WHERE _recno = 2", {});
    write("INSERT INTO %1 (id, id_hlava, id_table, _deleted) VALUES (3, 1, 12, 0)", {});
    sqlite.execute("ROLLBACK");
    expectAllAlike();
    EXPECT_EQ(sqlite.numberOf("SELECT count(*) FROM occ"), 2);
}

// The table's own damage, told apart from the file's: its rows can be made again, and the transaction goes on.
TEST_F(PackedRowsTest, AChunkThatDoesNotDecodeIsReportedAsTheTablesDamage)
{
    const std::pair<const char*, const char*> damages[] = {
        {"ends inside a number", "x'ff'"},
        {"a byte appended", "data || x'00'"},
        {"a row appended", "data || x'00000000'"},
        {"the first number moved", "x'01' || substr(data, 2)"},
        {"a row's number repeated", "substr(data, 1, 5) || x'00' || substr(data, 7)"},
    };
    for (const auto& [what, damage] : damages) {
        sqlite.execute("DELETE FROM occ_packed");
        write("INSERT INTO %1 (id, id_hlava, id_table, _deleted) VALUES (1, 1, 300, 0), (2, 1, 301, 0)", {});
        sqlite.execute(QByteArray("UPDATE occ_packed SET data = ") + damage);
        sqlite.execute("BEGIN");
        sqlite.execute("INSERT INTO plain (id, id_hlava, id_table, _deleted) VALUES (9, 9, 9, 0)");
        for (const char* query : {"SELECT count(*) FROM occ", "SELECT count(*) FROM occ WHERE id_hlava = 1",
                                  "SELECT count(*) FROM occ WHERE _recno = 2"}) {
            try {
                sqlite.numberOf(query);
                ADD_FAILURE() << what << ": read " << query;
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.error().number, TableError::kPackedDamaged) << what << ": " << query;
                EXPECT_TRUE(failure.error().text.contains("occ je poškozena")) << failure.error().text.toStdString();
            }
        }
        for (const auto& direct : std::initializer_list<std::function<void()>>{
                 [&] { (void)sqlite.readPacked("occ", 1, 4, 0, 10); },
                 [&] {
                     sqlite.rewritePacked("occ", 1, 4, std::vector<qint64>{2, 2, 1, 305, 0});
                 }}) {
            try {
                direct();
                ADD_FAILURE() << what << ": read straight from the chunks";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.error().number, TableError::kPackedDamaged) << what;
                EXPECT_TRUE(failure.error().text.contains("occ je poškozena")) << failure.error().text.toStdString();
            }
        }
        Statement insert(sqlite, "INSERT INTO occ (id, id_hlava, id_table, _deleted, _recno) VALUES (3, 1, 302, 0, 3)");
        EXPECT_THROW(insert.step(), Failure) << what;
        EXPECT_TRUE(sqlite.isInTransaction()) << what;
        sqlite.execute("ROLLBACK");
    }
}

TEST_F(PackedRowsTest, OnlyIntegersAreStored)
{
    Statement insert(sqlite, "INSERT INTO occ (id, id_hlava, id_table, _deleted) VALUES ('slovo', 1, 1, 0)");
    EXPECT_THROW(insert.step(), Failure);
    EXPECT_EQ(sqlite.numberOf("SELECT count(*) FROM occ"), 0);
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

/// A table of occurrences stored packed, and the same table stored row by row, written alike through the table layer.
class PackedTableTest : public ::testing::Test {
protected:
    static TableDef declared(const QString& name, bool packed)
    {
        return parseTable("table " + name + "\n    id I\n    id_hlava I\n    id_table I\n    prihranoi L\n" +
                          (packed ? "    packed by id_hlava\n" : "") +
                          "    tag id candidate\n    tag id_hlava\n    tag sys_dele = deleted()\n")
            .orThrow();
    }

    /// What a reader sees of a table: the rows of some groups, the last by id and by number, the deleted ones.
    static std::vector<std::vector<int>> seenIn(const Database& database, const QString& table)
    {
        std::vector<std::vector<int>> seen;
        const auto add = [&](const Rows& rows) {
            std::vector<int>& each = seen.emplace_back();
            for (const Record& row : rows)
                each.insert(each.end(),
                            {int(row.recno()), row.get<int>("id"), row.get<int>("id_table"), int(row.isDeleted())});
        };
        const Rows all = database.rows(table);
        for (const int group : {1, 2, 3, 9}) {
            add(all.matching("id_hlava", group));
            // One field's numbers alone, which a look-up reads without records, are those of the rows.
            std::vector<int> numbers;
            for (const Record& row : all.matching("id_hlava", group))
                numbers.push_back(row.get<int>("id_table"));
            const std::vector<qint64> read = all.matching("id_hlava", group).integers("id_table");
            EXPECT_EQ(std::vector<int>(read.begin(), read.end()), numbers) << table.toStdString() << " " << group;
        }
        add(all.withDeleted().inStoredOrder());
        // The same rows as numbers, a page at a time, as a rebuild reads millions of them.
        std::vector<int>& numbers = seen.emplace_back();
        const TableDef& definition = all.definition();
        const std::vector<int> fields{definition.indexOf("id"), definition.indexOf("id_table")};
        for (RecNo after = 0;;) {
            const std::vector<qint64> page = all.withDeleted().numbersAfter(after, 700, fields);
            for (size_t at = 0; at < page.size(); at += 4)
                numbers.insert(numbers.end(), {int(page[at]), int(page[at + 2]), int(page[at + 3]), int(page[at + 1])});
            if (page.size() < 700 * 4)
                break;
            after = page[page.size() - 4];
        }
        EXPECT_EQ(numbers, seen[seen.size() - 2]) << table.toStdString();
        add(all.orderedBy("id"));
        for (const auto& last : {all.withDeleted().orderedBy("id").last(), all.withDeleted().inStoredOrder().last()})
            seen.push_back({last ? last->get<int>("id") : -1});
        return seen;
    }

    TempFolder folder;
};

TEST_F(PackedTableTest, ReadsAndWritesThroughTheTableLayerAsRowsStoredOneByOne)
{
    const QString path = folder / "packed.dbc";
    const Database database = Database::create(path, {declared("PACKED", true), declared("PLAIN", false)}).orThrow();
    for (const QString& table : {QString("PACKED"), QString("PLAIN")}) {
        Cursor rows = database.cursor(table);
        const TableDef& definition = rows.definition();
        const std::vector<int> fields{definition.indexOf("id"), definition.indexOf("id_hlava"),
                                      definition.indexOf("id_table")};
        rows.appendNumbers(fields, 3000, [](qint64 row, std::span<qint64> values) {
            values[0] = row + 1;
            values[1] = row < 1500 ? 1 : row < 2900 ? 2 : 3;
            values[2] = row % 700;
        });
        Record fresh = rows.blank();
        fresh.set("id", 3001).set("id_hlava", 9).set("id_table", 5);
        rows.append(fresh);
        rows.update({10, 1500, 2950}, [](Record& row) { row.set("id_hlava", 2); });
        rows.update({20, 21}, [](Record& row) { row.setDeleted(true); });
    }
    EXPECT_EQ(seenIn(database, "PACKED"), seenIn(database, "PLAIN"));
    const Database other = Database::open(path).orThrow();
    EXPECT_EQ(seenIn(other, "PACKED"), seenIn(database, "PLAIN"));
    EXPECT_EQ(other.storedDefinition("PACKED").packedBy, "id_hlava");
    EXPECT_TRUE(other.storedDefinition("PLAIN").packedBy.isEmpty());
    // The chunks are stored in a table of their own, which the table layer does not list.
    EXPECT_EQ(other.tableNames(), (QStringList{"PACKED", "PLAIN"}));
    EXPECT_FALSE(other.hasTable(QString::fromUtf8(packedChunksOf("PACKED"))));
    EXPECT_TRUE(other.hasTagsOf(other.storedDefinition("PACKED")));

    Cursor emptied = other.cursor("PACKED");
    emptied.zap();
    EXPECT_EQ(other.rows("PACKED").withDeleted().count(), 0);
}

TEST_F(PackedTableTest, OnlyATableOfIntegersIsPackedByAnIntegerField)
{
    EXPECT_FALSE(parseTable("table T\n    id I\n    text C(5)\n    packed by id\n").ok());
    EXPECT_FALSE(parseTable("table T\n    id I\n    packed by kod\n").ok());
    EXPECT_TRUE(parseTable("table T\n    id I\n    packed by id\n").ok());
}

} // namespace
} // namespace zepir
