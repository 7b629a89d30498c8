#include "platform/table/declaration.h"

#include "support/base/testing.h"

namespace zepir {
namespace {

TEST(Declaration, GivesFieldsAndTagsInTheirOrder)
{
    const TableDef table = parseTable(R"(
        # A list.
        table CENY "Ceník" rule vl_zurnal
            tag    C(7)    "Kód " mask "9999999" comment "Značka"
            cena   N(10,2)
            common fields
            tag tag unique czech descending = left(tag, 3) + iif(cena = 5, "U", "M") + upper(opravil)
            standard tags
    )")
                               .orThrow();

    EXPECT_EQ(table.comment, "Ceník");
    EXPECT_EQ(table.rowRule, "vl_zurnal");
    ASSERT_EQ(table.fields.size(), 8);
    EXPECT_EQ(table.fields[0], (FieldDef{"tag", FieldType::Character, 7, 0, "Kód ", "9999999", "Značka"}));
    EXPECT_EQ(table.fields[1], (FieldDef{"cena", FieldType::Numeric, 10, 2}));

    ASSERT_EQ(table.tags.size(), 4);
    const TagDef& first = table.tags[0];
    EXPECT_TRUE(first.kind == TagKind::Unique && first.collation == Collation::Czech && first.descending);
    EXPECT_EQ(first.parts,
              (QList<KeyPart>{
                  {"tag", 3}, {"cena", 0, KeyPart::Kind::Choice, 5, "U", "M"}, {"opravil", 0, KeyPart::Kind::Upper}}));
    EXPECT_EQ(table.tags[1].kind, TagKind::Primary);
    EXPECT_EQ(table.tags[3].keyText, "deleted()");
}

TEST(Declaration, FindsAFieldByItsNameInAnyCaseWhereverItStands)
{
    const TableDef first{"A", {{"kod"}, {"opravil"}, {"datopr", FieldType::DateTime}}};
    const TableDef second{"B", {{"opravil"}, {"kod"}, {"cas"}}};
    // The same names asked of two tables by turns, as row rules ask them of each row that they stamp.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [table, name, position] :
             {std::tuple(&first, "opravil", 1), std::tuple(&second, "opravil", 0), std::tuple(&first, "OPRAVIL", 1),
              std::tuple(&second, "Kod", 1), std::tuple(&first, "datopr", 2), std::tuple(&second, "datopr", -1),
              std::tuple(&second, "CAS", 2), std::tuple(&first, "opravi", -1)}) {
            EXPECT_EQ(table->indexOf(name), position) << table->name.toStdString() << " " << name;
            EXPECT_EQ(table->indexOf(QString::fromUtf8(name)), position) << name;
        }
    }
}

TEST(Declaration, FindsAFieldOfAWideTableAsItsFieldsAreNowEvenAfterTheyChange)
{
    TableDef table{"W", {}};
    for (const char* name : {"id", "md", "d", "kcs", "text", "zakazka", "stred", "pom_dph", "pom_typ", "md"})
        table.fields.push_back(FieldDef{name});
    const auto positions = [](const TableDef& wide) {
        QList<int> found;
        for (const char* name : {"MD", "Pom_Typ", "stredisko", "d", "kcs2", "x"})
            found << wide.indexOf(name) << wide.indexOf(QString::fromUtf8(name));
        return found;
    };
    // The first of two fields of one name, as a scan from the front finds it; names that the table lacks, asked twice.
    EXPECT_EQ(positions(table), (QList<int>{1, 1, 8, 8, -1, -1, 2, 2, -1, -1, -1, -1}));

    // A copy that changes is another list; the table itself changed in place is looked up as it is now.
    TableDef copy = table;
    copy.fields[1].name = "dal";
    copy.fields.push_back(FieldDef{"stredisko"});
    EXPECT_EQ(positions(copy), (QList<int>{9, 9, 8, 8, 10, 10, 2, 2, -1, -1, -1, -1}));
    EXPECT_EQ(positions(table), (QList<int>{1, 1, 8, 8, -1, -1, 2, 2, -1, -1, -1, -1}));
    table.fields[3].name = "kcs2";
    table.fields.removeLast();
    EXPECT_EQ(positions(table), (QList<int>{1, 1, 8, 8, -1, -1, 2, 2, 3, 3, -1, -1}));
    EXPECT_EQ(table.indexOf("kcs"), -1);

    // A name beyond ASCII folds its case as Unicode does.
    table.fields[4].name = "Čas";
    EXPECT_EQ(table.indexOf(QString("čAS")), 4);
    EXPECT_EQ(table.indexOf("md"), 1);
}

TEST(Declaration, NamesTheLineOfAMistake)
{
    for (const QString line : {"naz X(5)", "naz C(5", "naz C(5) \"open", "Naz C(5)", "naz C(5) surplus",
                               "tag kod = lower(kod)", "tag kod = kod +"}) {
        const Result<TableDef> table = parseTable("table T\n kod C(3)\n " + line);
        ASSERT_FALSE(table) << line;
        EXPECT_THAT(table.error().text, HasText(line));
    }
    EXPECT_FALSE(parseTable("table T\n kod C(3)\n tag missing"));
}

} // namespace
} // namespace zepir
