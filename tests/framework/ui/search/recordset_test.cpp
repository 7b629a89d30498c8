#include "framework/ui/search/recordset.h"
#include "platform/core/text.h"
#include "platform/table/database.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

TableDef names()
{
    TableDef definition{.name = "jmena"};
    definition.fields << FieldDef{"id", FieldType::Integer} << FieldDef{"prijmeni", FieldType::Character, 20}
                      << FieldDef{"pocet", FieldType::Integer};
    definition.tags << TagDef{.name = "id"} << TagDef{.name = "prijmeni", .collation = Collation::Czech}
                    << TagDef{.name = "pocet"};
    return definition;
}

/// Rows with these keys, their ids 1, 2, ... in this order.
Database tableOf(const QStringList& keys)
{
    Database database = Database::inMemory({names()});
    Transaction adding(database);
    int id = 0;
    for (const QString& key : keys) {
        Record row(names());
        row.set("id", ++id).set("prijmeni", key).set("pocet", key.size());
        database.append(row);
    }
    EXPECT_TRUE(adding.commit());
    return database;
}

struct Window {
    QStringList keys; ///< in the numbering's order, each with its id: "B2"
    int current = 0;  ///< the id of the current row, 0 for none
    int limax = 0;
};

Window fetch(Database database, const Value& start, int startId, int count, const QString& field = "prijmeni")
{
    recordset window(database);
    window.lcaliasname = "jmena";
    window.lcfieldlist = {"id", "prijmeni", "pocet"};
    window.lirecordscnt = count;
    window.get_recordset(field, start, startId, field);
    Cursor& result = window.result();
    Window seen{.current = result.eof() ? 0 : result.get<int>("id"), .limax = window.limax};
    EXPECT_EQ(window.limin, 1);
    result.setOrder(field);
    int number = 0;
    for (bool more = result.first(); more; more = result.next()) {
        EXPECT_EQ(result.get<int>(recordset::kOrderField), ++number);
        seen.keys << rtrim(result.get<QString>("prijmeni")) + QString::number(result.get<int>("id"));
    }
    return seen;
}

TEST(Recordset, TakesTheNeighboursOfTheStartRowAndTheKeysAroundIt)
{
    // ids:                       1    2    3    4    5    6    7    8    9
    const Database database = tableOf({"C", "A", "B", "B", "D", "B", "E", "Č", "B"});
    struct Case {
        const char* what;
        Value start;
        int id;
        int count;
        QStringList keys;
        int current;
    };
    const Case cases[] = {
        // Czech order: A B C Č D E
        {"small table whole", QString("C"), 1, 50, {"A2", "B3", "B4", "B6", "B9", "C1", "Č8", "D5", "E7"}, 1},
        {"two each side, ties of the edge key", QString("C"), 1, 2, {"B3", "B4", "B6", "B9", "C1", "Č8", "D5"}, 1},
        {"the key's own rows fill the lower part", QString("B"), 9, 2, {"B4", "B6", "B9", "C1", "Č8"}, 9},
        {"the key's own rows fill the upper part", QString("B"), 3, 2, {"A2", "B3", "B4"}, 3},
        {"lowest key", QString("A"), 2, 2, {"A2", "B3", "B4", "B6", "B9"}, 2},
        {"highest key", QString("E"), 7, 2, {"Č8", "D5", "E7"}, 7},
        {"an id of another key", QString("D"), 1, 1, {"Č8", "D5"}, 0},
        {"trailing blanks do not count", QString("E  "), 7, 1, {"D5", "E7"}, 7},
    };
    for (const Case& one : cases) {
        const Window window = fetch(database, one.start, one.id, one.count);
        EXPECT_EQ(window.keys, one.keys) << one.what;
        EXPECT_EQ(window.current, one.current) << one.what;
        EXPECT_EQ(window.limax, one.keys.size()) << one.what;
    }
}

TEST(Recordset, EmptyTablesNumbersAndApostrophes)
{
    const Window empty = fetch(tableOf({}), QString("X"), 1, 50);
    EXPECT_TRUE(empty.keys.isEmpty());
    EXPECT_EQ(empty.limax, 0);
    EXPECT_EQ(empty.current, 0);

    const Database database = tableOf({"O'Brien", "Novák", "O'Brien", "Žák"});
    EXPECT_EQ(fetch(database, QString("O'Brien"), 3, 1).keys, (QStringList{"O'Brien1", "O'Brien3"}));
    // By a number: "pocet" is the key's length.
    const Window byNumber = fetch(database, 5, 2, 1, "pocet");
    EXPECT_EQ(byNumber.current, 2);
    EXPECT_EQ(byNumber.keys, (QStringList{"Žák4", "Novák2"})); // lengths 3 and 5
}

TEST(Recordset, AFetchAgainReusesTheResult)
{
    const Database database = tableOf({"A", "B", "C"});
    recordset window(database);
    window.lcaliasname = "jmena";
    window.lcfieldlist = {"id", "prijmeni"};
    window.lirecordscnt = 1;
    EXPECT_FALSE(window.lccursorname.isEmpty());
    window.get_recordset("prijmeni", QString("A"), 1, "prijmeni");
    EXPECT_EQ(window.limax, 1);
    window.get_recordset("prijmeni", QString("C"), 3, "prijmeni");
    EXPECT_EQ(window.limax, 2);
    EXPECT_EQ(window.result().count(), 2);
    EXPECT_EQ(window.result().get<int>("id"), 3);
}

} // namespace
} // namespace zepir
