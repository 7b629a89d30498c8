#include "fixture.h"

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

} // namespace
} // namespace zepir
