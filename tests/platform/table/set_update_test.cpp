#include "fixture.h"
#include "platform/core/text.h"
#include "platform/table/row_rule.h"
#include "support/base/fake_clock.h"

namespace zepir {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;

/// Stamps a row as new or as changed by whether its code is filled, as a journal tells a new row without a buffer.
void stampByCode(const RowWrite& write)
{
    const QString kind = isBlank(write.row.get<QString>("kod")) ? "nový" : "změněný";
    write.row.set("pozn", kind).set("cas", write.now);
}

QStringList dumpOf(const Database& database)
{
    QStringList rows;
    for (const Record& row : database.rows("osoby").withDeleted()) {
        QStringList fields{QString::number(row.recno()), row.isDeleted() ? "*" : ""};
        for (const FieldDef& field : row.definition().fields)
            fields << toDisplay(row.value(field.name));
        rows << fields.join('|');
    }
    return rows;
}

/// As the table is declared here, with its rule; the declaration of the typed calls has none.
RowsOf<OSOBY> peopleOf(const Database& database)
{
    return RowsOf<OSOBY>(database.rows("osoby"));
}

CursorOf<OSOBY> cursorOf(const Database& database)
{
    return CursorOf<OSOBY>(database.cursor("osoby"));
}

/// The same changes by set statements and row by row; the rule reads the code, and several tags read what changes.
class SetUpdateTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        registerRowRule("podle_kodu", stampByCode, {"kod"});
        registerRowRule("podle_kodu_tajne", stampByCode);
    }

    Database withPeople(const QString& rule) const
    {
        TableDef table = OSOBY::definition();
        table.rowRule = rule;
        Database database = Database::inMemory({table});
        database.setRowRulesEnabled(false);
        // Rows of the table's own definition, which names the rule.
        Cursor people = database.cursor("osoby");
        database
            .transact([&] {
                for (int id = 1; id <= 700; ++id) {
                    Record row = people.blank();
                    row.set("id", id)
                        .set("jmeno", QString("Člověk %1").arg(id))
                        .set("datum", QDate(2024, 1, 1 + id % 28));
                    people.append(row.set("kod", id % 3 == 0 ? QString() : QString("K%1").arg(id % 4)));
                }
            })
            .orThrow();
        database.setRowRulesEnabled(true);
        return database;
    }

    FakeClock clock;
};

TEST_P(SetUpdateTest, SetsTheSameRowsValuesKeysAndStampsAsTheRowByRowPath)
{
    // The rule that says what it reads gets the set statements; the other one the rows one by one.
    const Database bySet = withPeople(GetParam() ? "podle_kodu" : "podle_kodu_tajne");
    const Database byRow = withPeople("podle_kodu");
    std::vector<RecNo> scattered;
    for (RecNo recno = 5; recno <= 700; recno += 7)
        scattered.push_back(recno);
    RecordOf<OSOBY> values;
    values.set(OSOBY::plati, true).set(OSOBY::datum, QDate(2025, 2, 3));
    values.setDeleted(false);

    std::vector<qint64> counts;
    const auto later = [&] { clock.advance(std::chrono::seconds(2)); };
    counts.push_back(peopleOf(bySet).matching(OSOBY::kod, "K1").set(OSOBY::jmeno, "nové jméno"));
    later();
    counts.push_back(peopleOf(bySet).between(OSOBY::datum, QDate(2024, 1, 3), QDate(2024, 1, 9)).remove());
    later();
    counts.push_back(peopleOf(bySet).matching(OSOBY::kod, "").set(OSOBY::order, Decimal(12)));
    later();
    counts.push_back(cursorOf(bySet).assign(scattered, values));

    clock.advance(std::chrono::seconds(-6));
    const auto rename = [](RecordOf<OSOBY>& row) { row.set(OSOBY::jmeno, "nové jméno"); };
    EXPECT_EQ(peopleOf(byRow).matching(OSOBY::kod, "K1").update(rename), counts[0]);
    later();
    const auto remove = [](RecordOf<OSOBY>& row) { row.setDeleted(true); };
    EXPECT_EQ(peopleOf(byRow).between(OSOBY::datum, QDate(2024, 1, 3), QDate(2024, 1, 9)).update(remove), counts[1]);
    later();
    const auto price = [](RecordOf<OSOBY>& row) { row.set(OSOBY::order, Decimal(12)); };
    EXPECT_EQ(peopleOf(byRow).matching(OSOBY::kod, "").update(price), counts[2]);
    later();
    EXPECT_EQ(cursorOf(byRow).update(scattered,
                                     [](RecordOf<OSOBY>& row) {
                                         row.set(OSOBY::plati, true).set(OSOBY::datum, QDate(2025, 2, 3));
                                         row.setDeleted(false);
                                     }),
              counts[3]);
    EXPECT_THAT(counts, Each(Gt(50)));

    EXPECT_EQ(dumpOf(bySet), dumpOf(byRow));
    const auto stamped = [&](const QString& kind) {
        return peopleOf(bySet).withDeleted().where([&](const auto& row) { return row[OSOBY::pozn] == kind; }).count();
    };
    EXPECT_GT(stamped("nový"), 0);
    EXPECT_GT(stamped("změněný"), 0);
    EXPECT_THAT(bySet.checkIntegrity(), IsEmpty());
    EXPECT_EQ(peopleOf(bySet).matching(OSOBY::jmeno, "NOVÉ JMÉNO").count(),
              peopleOf(byRow).matching(OSOBY::jmeno, "NOVÉ JMÉNO").count());
    for (const char* tag : {"dvojice", "prvni", "sys_dele", "datum"})
        EXPECT_EQ(peopleOf(bySet).orderedBy(tag).numbers(), peopleOf(byRow).orderedBy(tag).numbers()) << tag;
}

TEST_P(SetUpdateTest, ANumberOfNoRowIsRefusedAndNothingIsWritten)
{
    const Database database = withPeople(GetParam() ? "podle_kodu" : "podle_kodu_tajne");
    const QStringList before = dumpOf(database);
    RecordOf<OSOBY> values;
    values.set(OSOBY::kod, "Z");
    EXPECT_EQ(failureOf([&] { cursorOf(database).assign({3, 5000}, values); }), TableError::kNoRow);
    EXPECT_EQ(dumpOf(database), before);
}

TEST_P(SetUpdateTest, ARowThatTheRuleRefusesIsRefusedAmongRowsThatItTakes)
{
    constexpr int kRefused = 4711;
    // The rule refuses by a field that it reads, and the rows that the set statements look at first hold another value.
    registerRowRule("bez_k2",
                    [](const RowWrite& write) {
                        if (write.row.get<QString>("kod") == "K2")
                            throw Failure(kRefused, "Řádek s kódem K2 nelze měnit.");
                        stampByCode(write);
                    },
                    {"kod"});
    const Database database = withPeople("bez_k2");
    const QStringList before = dumpOf(database);
    RecordOf<OSOBY> values;
    values.set(OSOBY::plati, true);
    // Rows 1, 5 and 13 hold K1, row 2 holds K2 and row 3 no code: the first, the middle and the last row agree.
    const std::vector<RecNo> mixed{1, 5, GetParam() ? RecNo(2) : RecNo(3), 13};
    if (GetParam()) {
        EXPECT_EQ(failureOf([&] { cursorOf(database).assign(mixed, values); }), kRefused);
        EXPECT_EQ(dumpOf(database), before);
    } else {
        EXPECT_EQ(cursorOf(database).assign(mixed, values), 4);
        EXPECT_THAT(peopleOf(database).where([](const auto& row) { return row[OSOBY::plati]; }).numbers(),
                    ElementsAre(1, 3, 5, 13));
        EXPECT_EQ((*peopleOf(database).matching(OSOBY::id, 3).first())[OSOBY::pozn], "nový");
        EXPECT_EQ((*peopleOf(database).matching(OSOBY::id, 5).first())[OSOBY::pozn], "změněný");
    }
}

INSTANTIATE_TEST_SUITE_P(, SetUpdateTest, testing::Bool());

TEST_F(TableTest, ASetStatementWaitsForARowThatAnotherStationHolds)
{
    const Database database = createWith({"Adam", "Eva", "Bartoloměj"});
    const Database other = open();
    auto held = other.cursor<OSOBY>();
    ASSERT_TRUE(held.lockRow(2));
    EXPECT_EQ(failureOf([&] { database.rows<OSOBY>().set(OSOBY::kod, "X"); }), TableError::kRowLocked);
    EXPECT_THAT(database.rows<OSOBY>().matching(OSOBY::kod, "X").numbers(), IsEmpty());
    held.unlockAll();
    EXPECT_EQ(database.rows<OSOBY>().set(OSOBY::kod, "X"), 3);
    // The set statement's lock of the table ends with it, so the other station can lock a row again.
    EXPECT_TRUE(held.lockRow(2));
    EXPECT_EQ(other.rows<OSOBY>().matching(OSOBY::kod, "X").count(), 3);
}

TEST_F(TableTest, RowsAreFoundByManyValuesAndByValuesThatAnotherTableLacks)
{
    Database database = createWith({"Adam", "Eva", "Bartoloměj", "Cyril", "David"});
    ASSERT_OK(database.transact([&] {
        for (const QString& text : {"adam", "Eva  ", "Zikmund", "", "cyril", "Ota"})
            database.append(line(1, text));
    }));
    database.rows<OSOBY>().matching(OSOBY::jmeno, "Cyril").remove();

    // A Czech tag is blind to case and trailing blanks never count; without a tag the text is compared exactly.
    const Rows people = database.rows("osoby");
    EXPECT_THAT(people.numbersMatching("jmeno", {QString("EVA"), QString("adam"), QString("Nikdo"), QString("eva")}),
                ElementsAre(1, 2));
    EXPECT_THAT(database.rows("radky").numbersMatching("text", {QString("Eva"), QString("Ota"), QString("adam")}),
                ElementsAre(1, 2, 6));
    EXPECT_THAT(people.numbersWithout("jmeno", database.rows("radky"), "text"), ElementsAre(1, 3, 5));
    EXPECT_THAT(database.rows("radky").numbersWithout("text", people, "jmeno"), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(people.numbersWithout("jmeno", people.matching("kod", "nic"), "jmeno"), ElementsAre(1, 2, 3, 5));
    database.append(person(6, "ADAM"));
    database.append(person(7, "eva", "K"));
    database.update(database.find(OSOBY::id, 1)->set(OSOBY::kod, "K"));
    EXPECT_THAT(people.numbersWithout("jmeno", people.matching("kod", "K"), "jmeno"), ElementsAre(3, 5));
}

} // namespace
} // namespace zepir
