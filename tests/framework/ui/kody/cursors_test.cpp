#include "framework/ui/kody/cursors.h"
#include "platform/expr/expr.h"
#include "platform/expr/parser.h"
#include "platform/table/declaration.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

namespace zepir {
namespace {

Cursor codes(const QStringList& values)
{
    Cursor cursor = Cursor::temporary(*parseTable("table pom\n kod C(6)\n cena N(6,2)\n tag kod"));
    for (const QString& value : values)
        cursor.append(cursor.blank().set("kod", value).set("cena", cursor.count() + Decimal(1)));
    cursor.setOrder("kod");
    cursor.first();
    return cursor;
}

TEST(Cursors, UniquenessSeesThroughTheFilterButNotTheCurrentRow)
{
    Cursor cursor = codes({"A", "B", "B", "C"});
    ASSERT_OK(cursor.setFilter(*parseExpr("kod != 'C' and cena < 9.5")));
    EXPECT_TRUE(jedin(cursor, "A", "kod"));
    EXPECT_FALSE(jedin(cursor, "C", "kod"));
    cursor.next();
    EXPECT_FALSE(jedin(cursor, "B", "kod"));
    EXPECT_EQ(cursor.recno(), 2);
    EXPECT_THAT(dejfiltr(cursor), HasText("9.5"));
}

TEST(Cursors, SumsCoverTheCurrentGroupOrAll)
{
    Cursor cursor = codes({"A", "B", "B", "BB"});
    cursor.seek("B");
    EXPECT_EQ(secti(currentGroup(cursor), *parseExpr("cena * 2")), 10);
    EXPECT_EQ(secti(cursor.rows(), Expr::constant(1)), 4);
    cursor.clearOrder();
    EXPECT_EQ(secti(currentGroup(cursor), Expr::field("cena")), 0);
}

TEST(Series, NumbersCountOnAndWrap)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FA0099 ", "FA0100 "}, {"2023/999", "2023/000"}, {"A1B23", "A1B24"}};
    for (const auto& [number, next] : cases)
        EXPECT_EQ(gennejbl(number), next);
    EXPECT_EQ(gennejbl("2099", 2), "2000");
    EXPECT_EQ(dejnejbl(codes({"FA0100", "FA0101"}), "FA0099", "kod"), "FA0102");
}

TEST(Series, OneThatIsUsedUpSaysSo)
{
    const Cursor full = codes({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    QString next;
    Driver ui;
    ui.start([&] { next = dejnejbl(full, "7", "kod"); });
    ui.answer("Všechna čísla v dané řadě jsou již vyčerpána.");
    EXPECT_EQ(next, " ");
    ui.start([&] { next = gennejbl("ABC"); });
    ui.answer("Počet pevných míst");
    EXPECT_EQ(next, "   ");
}

} // namespace
} // namespace zepir
