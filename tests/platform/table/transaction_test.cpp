#include "fixture.h"

namespace zepir {
namespace {

class TransactionTest : public TableTest {
protected:
    std::vector<int> idsOf(const Database& database) const
    {
        std::vector<int> ids;
        for (const Record& row : database.rows<OSOBY>().orderedBy("id"))
            ids.push_back(row[OSOBY::id]);
        return ids;
    }

    /// Rows added at once, of which the last repeats the first person's id.
    static std::vector<Record> repeatingTheFirst(int fresh) { return {person(fresh, "Nový"), person(1, "Znovu")}; }
};

TEST_F(TransactionTest, APartThatFailsInATransactionIsUndoneAlone)
{
    const Database database = createWith({"Adam"});
    ASSERT_OK(database.transact([&] {
        database.append(person(2, "Bára"));
        EXPECT_EQ(failureOf([&] { database.cursor<OSOBY>().appendAll(repeatingTheFirst(3)); }),
                  TableError::kDuplicateKey);
        database.append(person(4, "Cyril"));
    }));
    EXPECT_EQ(idsOf(open()), (std::vector<int>{1, 2, 4}));
}

TEST_F(TransactionTest, AWholeTransactionKeepsAllItsPartsOrNone)
{
    const Database database = createWith({"Adam"});
    ASSERT_OK(database.transactWhole([&] {
        database.append(person(2, "Bára"));
        Transaction part(database);
        database.cursor<OSOBY>().appendAll(std::vector<Record>{person(3, "Cyril"), person(4, "Dana")});
        ASSERT_OK(part.commit());
        {
            // A view that ends uncommitted, having written nothing, undoes nothing.
            const Transaction view(database, Transaction::Read);
            EXPECT_EQ(database.rows<OSOBY>().count(), 4);
        }
        database.append(person(5, "Emil"));
    }));
    EXPECT_EQ(idsOf(open()), (std::vector<int>{1, 2, 3, 4, 5}));

    // A part that fails takes the whole with it, though the work went on past it: nothing of it is written.
    const Status refused = database.transactWhole([&] {
        database.append(person(6, "Filip"));
        EXPECT_EQ(failureOf([&] { database.cursor<OSOBY>().appendAll(repeatingTheFirst(7)); }),
                  TableError::kDuplicateKey);
        EXPECT_EQ(failureOf([&] { database.append(person(8, "Hana")); }), TableError::kInputOutput);
    });
    EXPECT_EQ(refused.error().number, TableError::kInputOutput);
    EXPECT_EQ(idsOf(database), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(idsOf(open()), (std::vector<int>{1, 2, 3, 4, 5}));

    // The connection writes on, and a whole transaction within another is an ordinary part of it.
    ASSERT_OK(database.transact([&] {
        database.append(person(9, "Ivan"));
        EXPECT_FALSE(database.transactWhole([&] { database.cursor<OSOBY>().appendAll(repeatingTheFirst(10)); }));
        database.append(person(11, "Jana"));
    }));
    EXPECT_EQ(idsOf(open()), (std::vector<int>{1, 2, 3, 4, 5, 9, 11}));
}

} // namespace
} // namespace zepir
