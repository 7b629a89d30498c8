#include "fixture.h"

namespace zepir {
namespace {

using RepeatedQuestionTest = TableTest;

/// The lines of header 7, as `text:body`, read the way a form reads them again and again.
QString linesOf(const Database& database)
{
    QStringList lines;
    for (const RecordOf<RADKY>& row : database.rows<RADKY>().matching(RADKY::id_hlava, 7))
        lines << row[RADKY::text].trimmed() + ':' + QString::number(row[RADKY::body].toInt());
    return lines.join(' ');
}

TEST_F(RepeatedQuestionTest, IsAnsweredAsTheRowsStandAfterEveryKindOfChange)
{
    const Database database = create();
    database.append(person(1, "Adam"));
    for (const RecordOf<RADKY>& row : {line(7, "a", 1), line(7, "b", 2), line(8, "x", 3)})
        database.append(row);
    database.setTrigger("bodyOnRename", R"(CREATE TRIGGER "bodyOnRename" AFTER UPDATE ON "OSOBY"
                                           BEGIN UPDATE "RADKY" SET "body" = "body" + 10; END)");
    const Database other = open();

    const std::pair<std::function<void()>, QString> steps[] = {
        {[] {}, "a:1 b:2"},
        {[&] { database.append(line(7, "c", 4)); }, "a:1 b:2 c:4"},
        {[&] { other.matching(RADKY::text, "a").set(RADKY::body, 5); }, "a:5 b:2 c:4"},
        {[&] { other.append(line(7, "d", 6)); }, "a:5 b:2 c:4 d:6"},
        // Written by SQLite itself, past every cursor.
        {[&] { database.matching(OSOBY::id, 1).set(OSOBY::jmeno, "Alois"); }, "a:15 b:12 c:14 d:16"},
        {[&] { database.matching(RADKY::text, "b").remove(); }, "a:15 c:14 d:16"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(linesOf(database), expected);
        EXPECT_EQ(linesOf(database), expected) << "asked again";
    }

    {
        const Transaction undone(database);
        database.matching(RADKY::text, "a").set(RADKY::body, 0);
        EXPECT_EQ(linesOf(database), "a:0 c:14 d:16");
        // Nothing is committed, so only the count of written rows tells.
        database.matching(OSOBY::id, 1).set(OSOBY::jmeno, "Bedřich");
        EXPECT_EQ(linesOf(database), "a:10 c:24 d:26");
        EXPECT_EQ(linesOf(database), "a:10 c:24 d:26");
    }
    EXPECT_EQ(linesOf(database), "a:15 c:14 d:16") << "after the rollback";
}

TEST_F(RepeatedQuestionTest, AQuestionThatStoppedEarlyIsNoWholeAnswer)
{
    const Database database = create();
    for (int i = 0; i < 300; ++i)
        database.append(line(7, QString::number(i), i));
    const auto rows = database.rows<RADKY>().matching(RADKY::id_hlava, 7);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(rows.first());
        EXPECT_EQ((*rows.first())[RADKY::body].toInt(), 0);
        int count = 0, sum = 0;
        for (const RecordOf<RADKY>& row : rows) {
            ++count;
            sum += row[RADKY::body].toInt();
        }
        EXPECT_EQ(count, 300);
        EXPECT_EQ(sum, 299 * 300 / 2);
        EXPECT_EQ(rows.count(), 300);
    }
}

} // namespace
} // namespace zepir
