#include "framework/data/criterion.h"
#include "platform/expr/printer.h"
#include "platform/table/cursor.h"
#include "platform/table/declaration.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

/// What stands in a box; nothing when it is left alone.
struct Typed : std::optional<Value> {
    using optional::optional;
    Typed(const char* text) : optional(QString(text)) {}
};

class Criteria : public testing::Test {
protected:
    Criteria()
    {
        add("Chalupa", "80-01-01/1234", 100, DateTime(QDate(2025, 3, 31), QTime(23, 59)), true, "bolí ho 'hlava'");
        add("čermák", "", -5, DateTime(QDate(2025, 4, 1)), false, "");
        add("O'Brien [\"x\"] %", "", 0, {}, false, "");
        add("Dvořák", "81-02-02/1234", 250, DateTime(QDate(2025, 4, 2)), true, "");
    }

    void add(const QString& jmeno, const QString& rc, int cena, DateTime kdy, bool ano, const QString& pozn)
    {
        table.append(table.blank()
                         .set("jmeno", jmeno)
                         .set("rc", rc)
                         .set("cena", cena)
                         .set("kdy", kdy)
                         .set("ano", ano)
                         .set("pozn", pozn));
    }

    Criterion ask(const char* field, const Typed& low, const Typed& high = {}, bool negated = false) const
    {
        Criterion criterion(table.definition().field(field));
        criterion.Klic = low.value_or(criterion.Klic);
        criterion.KlicPlus = high.value_or(criterion.KlicPlus);
        criterion.Skrt = negated;
        return criterion;
    }

    /// The numbers of the rows that pass.
    QString passing(const Expr& condition) const
    {
        QString numbers;
        for (const RecNo number : table.rows().where(condition).numbers())
            numbers += QString::number(number);
        return numbers;
    }

    Cursor table = Cursor::temporary(parseTable(R"(table T
    jmeno C(30)
    rc    C(13) "Rodné číslo" mask "99-99-99/9999"
    cena  N(8,2)
    kdy   T
    ano   L
    pozn  M
    tag jmeno czech
    tag cena)")
                                         .orThrow());
};

TEST_F(Criteria, SelectRecords)
{
    using enum TextTest;
    const QDate april(2025, 4, 1);
    const std::tuple<Criterion, TextTest, const char*> cases[] = {
        {ask("jmeno", {}), Prefix, "1234"},
        {ask("jmeno", "ČER"), Prefix, "2"},
        {ask("jmeno", {}, "ák "), Inside, "24"},
        {ask("jmeno", "ák", {}, true), Inside, "13"},
        {ask("jmeno", "Čermák"), Exact, ""},
        {ask("jmeno", "' [\"x"), Inside, ""},
        {ask("jmeno", "n [\"x\"]"), Inside, "3"},
        {ask("jmeno", "%"), Inside, "3"},
        {ask("jmeno", "x' OR 1=1 --"), Prefix, ""},
        {ask("jmeno", "D", "Č"), Prefix, "24"},
        {ask("jmeno", "H", "I"), Prefix, "1"},
        {ask("jmeno", "Č", "D", true), Prefix, "13"},
        {ask("rc", "  -  -  /"), Prefix, "1234"},
        {ask("rc", "  -  -  /", {}, true), Prefix, "23"},
        {ask("cena", Decimal(100)), Prefix, "14"},
        {ask("cena", Decimal(-5)), Prefix, "23"},
        {ask("cena", {}, Decimal(100), true), Prefix, "24"},
        {ask("cena", {}, {}, true), Prefix, "3"},
        {ask("kdy", april.addDays(-1), april.addDays(-1)), Prefix, "1"},
        {ask("kdy", april), Prefix, "24"},
        {ask("kdy", {}, april, true), Prefix, "4"},
        {ask("kdy", {}, {}, true), Prefix, "3"},
        {ask("ano", kNezaskrtnuto), Prefix, "23"},
        {ask("ano", kZaskrtnuto), Prefix, "14"},
        {ask("pozn", "'HLAVA"), Prefix, "1"},
        {ask("pozn", {}, {}, true), Prefix, "1234"},
    };
    for (const auto& [criterion, test, expected] : cases) {
        const Expr condition = recordCondition(criterion, test);
        EXPECT_EQ(passing(condition), expected) << toText(condition);
    }
}

TEST_F(Criteria, SelectLines)
{
    EXPECT_EQ(passing(lineCondition(ask("jmeno", "ák"))), "24");
    EXPECT_EQ(passing(lineCondition(ask("rc", "01"))), "");
    EXPECT_EQ(passing(lineCondition(ask("rc", "80"))), "1");
    EXPECT_EQ(passing(lineCondition(ask("pozn", {}, {}, true))), "234");
    EXPECT_EQ(passing(lineCondition(ask("cena", {}, {}, true))), "1234");
}

} // namespace
} // namespace zepir
