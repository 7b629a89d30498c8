#include "sibling/schema/schema.h"

#include "practice/schema/schema.h"
#include "support/base/testing.h"
#include "tables/cisico.h"
#include "tables/cispterm.h"
#include "tables/sklkarta.h"

namespace zepir {
namespace {

QStringList namesOf(const QList<TableDef>& tables)
{
    QStringList names;
    for (const TableDef& table : tables)
        names << table.name;
    return names;
}

TEST(SiblingSchema, IsAFirmDatabaseOfItsOwn)
{
    const QStringList sibling = namesOf(siblingTables());
    const QStringList practice = namesOf(practiceTables());
    EXPECT_EQ(practice.size(), 98);
    // The framework's own tables come first, and they alone are shared.
    EXPECT_EQ(sibling.mid(0, 5), QStringList({"SYS_FT", "SYS_FTR", "SYS_ZUR", "RAVARODI", "MEDIA"}));
    // The cash documents share their names with the practice's cash register, in a database of their own; so do the
    // countries, the tasks and the enquiries.
    const QStringList shared = {"POKLAD", "POKLADR", "CISZEMI", "UKOLY", "POP"};
    for (const QString& name : sibling.mid(5))
        EXPECT_TRUE(!practice.contains(name) || shared.contains(name)) << name.toStdString();
    EXPECT_TRUE(sibling.contains("CISDOKL"));
    EXPECT_TRUE(sibling.contains("KURZY"));

    const TempFolder folder;
    Result<Database> database = gen_sibling_db(folder / "zepir.dbc");
    ASSERT_OK(database);
    EXPECT_EQ(database->tableNames().size(), sibling.size());
    EXPECT_FALSE(gen_sibling_db(folder / "zepir.dbc"));
}

TEST(SiblingSchema, WidthsFollowTheirKinds)
{
    const auto width = [](const TableDef& table, const char* field) { return table.field(field).width; };
    EXPECT_EQ(width(SKLKARTA::definition(), "sklad"), 3);
    EXPECT_EQ(width(CISICO::definition(), "stitky"), 60);
    EXPECT_GT(width(CISPTERM::definition(), "pristup"), 100);
    for (const TableDef& table : siblingTables()) {
        for (const char* account : {"ucet", "uct", "uctmd", "uctd", "sloupec"}) {
            if (table.hasField(account) && table.name != "CISICO" && table.name != "BANUCTY" &&
                table.name != "CISICOBU")
                EXPECT_EQ(width(table, account), 6) << table.name.toStdString();
        }
        if (table.hasField("stred"))
            EXPECT_EQ(width(table, "stred"), 5);
        if (table.hasField("zakazka"))
            EXPECT_EQ(width(table, "zakazka"), 10);
    }
}

} // namespace
} // namespace zepir
