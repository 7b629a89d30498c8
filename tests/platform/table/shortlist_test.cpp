#include "fixture.h"
#include "platform/expr/printer.h"

namespace zepir {
namespace {

using RareFilterTest = TableTest;

TEST_F(RareFilterTest, SeesEveryWriteThatMakesARowPass)
{
    const Database database = createWith({"Zora", "Adam", "Eva", "Dora"});
    auto people = database.cursor<OSOBY>();
    people.setOrder(OSOBY::jmeno);
    ASSERT_OK(people.setFilter(contains(OSOBY::jmeno, "ora") || OSOBY::plati));
    const auto shown = [&] { return namesOf(people.rows()).join(' '); };
    EXPECT_EQ(shown(), "Dora Zora");

    database.matching(OSOBY::id, 2).set(OSOBY::plati, true);
    database.append(person(5, "Nora"));
    EXPECT_EQ(shown(), "Adam Dora Nora Zora");

    open().matching(OSOBY::id, 3).set(OSOBY::jmeno, "Flora");
    EXPECT_EQ(shown(), "Adam Dora Flora Nora Zora");

    {
        const Transaction undone(database);
        database.rows<OSOBY>().set(OSOBY::jmeno, "X");
        for (int id = 10; id < 110; ++id)
            database.append(person(id, id == 10 ? "Cora" : "Y"));
        EXPECT_EQ(shown(), "Cora X");
    }
    EXPECT_EQ(shown(), "Adam Dora Flora Nora Zora");
}

TEST_F(RareFilterTest, LetsSQLiteSiftTheRowsWithoutLosingAnyThatPass)
{
    const Database database = createWith({"Vzácná forma", "VZÁCNÁ", "vzacna", "50% sleva", "50 sleva", "a_b", "axb",
                                          "\\N", "\u212Aarel", "\u017F\u00EDla", "Síla", "O'Brien\"; --"});
    auto people = database.cursor<OSOBY>();
    const std::pair<Expr, QString> cases[] = {
        {contains(OSOBY::jmeno, "vzácná"), "Vzácná forma VZÁCNÁ"},
        {contains(OSOBY::jmeno, "0%"), "50% sleva"},
        {contains(OSOBY::jmeno, "_"), "a_b"},
        {contains(OSOBY::jmeno, "\\"), "\\N"},
        {contains(OSOBY::jmeno, "'brien\"; --"), "O'Brien\"; --"},
        {contains(OSOBY::jmeno, "' OR '1'='1"), ""},
        {contains(OSOBY::jmeno, "KAR"), "\u212Aarel"},
        {contains(OSOBY::jmeno, "SÍLA"), "\u017F\u00EDla Síla"},
        {startsWith(OSOBY::jmeno, "vz") && contains(OSOBY::jmeno, "a"), "Vzácná forma vzacna"},
        {startsWith(OSOBY::jmeno, "50") && !contains(OSOBY::jmeno, "%"), "50 sleva"},
    };
    for (const auto& [condition, names] : cases) {
        ASSERT_OK(people.setFilter(condition));
        EXPECT_EQ(namesOf(people.rows()).join(' '), names) << toText(condition);
        EXPECT_EQ(namesOf(database.rows<OSOBY>().where(condition)).join(' '), names) << toText(condition);
    }
}

TEST_F(RareFilterTest, AnExactSiftStillTestsTheRowsThatSQLiteDidNotReturn)
{
    // "ORA" is sifted by LIKE alone, which answers it exactly; the buffered rows never meet LIKE.
    auto people = createWith({"Zora", "Adam", "Dora", "Eva"}).cursor<OSOBY>();
    people.setBuffering(Buffering::OptimisticTable);
    ASSERT_TRUE(people.goTo(3));
    people.set(OSOBY::jmeno, "Dana");
    people.append(person(5, "Nora"));
    people.append(person(6, "Ivo"));
    const Expr condition = contains(OSOBY::jmeno, "ORA");
    ASSERT_OK(people.setFilter(condition));
    EXPECT_EQ(namesOf(people.rows()).join(' '), "Zora Nora");
    EXPECT_EQ(people.rows().count(), 2);
    const Rows passing = people.rows();
    EXPECT_FALSE(passing.contains(open().matching(OSOBY::id, 2).first().value()));
    EXPECT_TRUE(passing.contains(open().matching(OSOBY::id, 1).first().value()));
    ASSERT_OK(people.save());
    EXPECT_EQ(namesOf(open().rows<OSOBY>().where(condition)).join(' '), "Zora Nora");
    EXPECT_EQ(open().rows<OSOBY>().where(condition).count(), 2);
}

} // namespace
} // namespace zepir
