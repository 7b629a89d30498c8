#include "platform/expr/evaluator.h"
#include "platform/expr/parser.h"
#include "platform/expr/printer.h"

#include <gtest/gtest.h>

namespace zepir {
namespace {

constexpr TypedFieldRef<QString> kName{"KARTA", "jmeno"};
constexpr TypedFieldRef<Decimal> kPrice{"KARTA", "cena"};
constexpr TypedFieldRef<bool> kClosed{"KARTA", "uzav"};

template <class A, class B>
concept CanCompare = requires(A a, B b)
{
    a == b;
};
static_assert(CanCompare<decltype(kPrice), int> && !CanCompare<decltype(kPrice), QString> &&
              !CanCompare<decltype(kName), QDate>);

struct Patient final : Scope, ExprRow {
    int columnOf(const QString& alias, const QString& name) const override
    {
        const bool own = alias.isEmpty() || alias.toLower() == "karta";
        return own ? static_cast<int>(QStringList{"jmeno", "cena", "uzav", "datum"}.indexOf(name.toLower())) : -1;
    }
    Value valueAt(int column) const override { return values.at(column); }

    std::vector<Value> values{QString("Novák"), "12.50"_d, false, QDate(2024, 1, 31)};
};

Value valueOf(const Expr& expression)
{
    const Patient patient;
    NamedValues scope(&patient);
    scope.set("oPub.cMesto", QString("Brno"));
    return Evaluator::bind(expression, scope).orThrow().value(patient);
}

std::string printed(const Expr& expression)
{
    return toText(expression).toStdString();
}

TEST(Expr, ComputesValues)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3 - -4", "11"},
        {"2147483647 + 1", "2147483648"},
        {"0.1 + 0.2 = 0.3", "true"},
        {"round(cena / 3, 2)", "4.17"},
        {"round(-2.5)", "-3"},
        {"int(-2.7) + mod(-1, 7)", "4"},
        {"KARTA.Jmeno + ', ' + opub.cmesto", "\"Novák, Brno\""},
        {"jmeno = 'Novák  ' and jmeno <> 'novák'", "true"},
        {"'Hora' < 'Chalupa' .and. 'Cyril' < 'Čech' .and.!uzav", "true"},
        {"uzav.or.cena>12", "true"},
        {"not uzav and not cena > 20", "true"},
        {"contains(jmeno, 'OVÁ') and startswith(jmeno, 'nov') and not contains(jmeno, '%')", "true"},
        {"inlist(cena, 3, 12.5) and inlist('b', 'B', 'b ') and not inlist('a', 'A', jmeno)", "true"},
        {"matches('FP1 ', 'F.1', '.') and matches('OPX', '.P.', '.') and not matches('fp1', 'F.1', '.')", "true"},
        {"matches('FP12', 'F.1', '.') or matches('FP', 'F.1', '.') or matches('F.1', 'FP1', '.')", "false"},
        {"between(datum, {2024-01-31}, {2024-01-31 10:00:00}) and {} < datum", "true"},
        {"iif(cena = 0, 1 / 0, 'ano')", "\"ano\""},
        {"uzav and 1 / 0 > 0", "false"},
        {"datum + 30", "{2024-03-01}"},
        {"{} + 1", "{}"},
        {"datum - {2023-12-31}", "31"},
        {"gomonth(datum, 1)", "{2024-02-29}"},
        {"dtoc(datum) + dtos(datum) + text(dow(datum))", "\"31.01.2024202401313\""},
        {"padl(7, 3, '0') + substr(jmeno, 2, 2) + right(jmeno, 9) + left(jmeno, -1)", "\"007ovNovák\""},
        {"str(cena, 6, 1) + str(cena, 1)", "\"  12,513\""},
        {"val(' 12,5 kg') + val('x')", "12.5"},
        {"join(', ', jmeno, ' ', evl('', 'Praha'))", "\"Novák, Praha\""},
        {"psc(' 59101') + '|' + psc('591 01') + '|' + psc('5910') + '|' + psc('10115', 'DE') + '|' + psc('10115', '')",
         "\"591 01|591 01|5910|10115|101 15\""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(printed(Expr::constant(valueOf(parseExpr(text).orThrow()))), expected) << text;
}

TEST(Expr, BuildsFromHandlesAndKeepsTypedTextAValue)
{
    const QString typed = "x\" or \"1\" = \"1";
    const Expr filter = Expr() && (kName == typed || kPrice > 20) && !kClosed;

    EXPECT_EQ(conjuncts(filter).size(), 2U);
    EXPECT_EQ(printed(filter), R"((KARTA.jmeno = "x"" or ""1"" = ""1" or KARTA.cena > 20) and not KARTA.uzav)");
    EXPECT_FALSE(std::get<bool>(valueOf(filter)));
    EXPECT_FALSE(std::get<bool>(valueOf(parseExpr(toText(filter)).orThrow())));
    EXPECT_TRUE(std::get<bool>(valueOf(kName == "Novák" && between(kPrice, 12, "12.5"_d))));
}

TEST(Expr, PrintsWhatItParsed)
{
    for (const char* text : {"a - (b - c) * -d", "not (a or b) and c", "(a = b) = (not c)", "-(a + 1) / (b / c)",
                             "iif(a.b.c, {:}, {2024-02-29 23:59:01})", "date()", "- 0 - -- 0 - --5"})
        EXPECT_EQ(printed(parseExpr(text).orThrow()), text);
    // What reads at the nesting limit prints no deeper than it read.
    for (const int minuses : {199, 200, 201, 202}) {
        const QString text = QString(minuses, '-') + "0";
        if (const Result<Expr> read = parseExpr(text)) {
            const Result<Expr> again = parseExpr(toText(*read));
            ASSERT_TRUE(again) << minuses;
            EXPECT_EQ(printed(*again), printed(*read));
        }
    }
}

TEST(Expr, NamesTheCauseOfAnError)
{
    const std::pair<QString, const char*> cases[] = {
        {"", "chybí hodnota"},
        {"(1 + 2", "chybí „)“"},
        {"1 2", "neočekávaný znak „2“ (pozice 3)"},
        {"'abc", "není ukončen"},
        {"erase('a')", "neznámá funkce erase"},
        {"left('a')", "počet argumentů funkce left"},
        {"{2023-02-29}", "chybné datum"},
        {QString(100000, '('), "příliš mnoho vnoření"},
        {QString("1+").repeated(100000) + "1", "příliš mnoho vnoření"},
        {"false and nic", "neznámé jméno „nic“"},
        {"1 + 'a'", "nesprávného typu"},
        {"1 / 0", "Nulou nelze dělit"},
        {"replicate('ab', 2000000000)", "příliš dlouhý"},
    };
    for (const auto& [text, cause] : cases) {
        const auto parsed = parseExpr(text);
        const Result<Value> result = parsed ? evaluate(*parsed, NamedValues()) : Result<Value>(parsed.error());
        ASSERT_FALSE(result) << cause;
        EXPECT_TRUE(result.error().text.contains(cause)) << result.error().text.toStdString();
    }
}

} // namespace
} // namespace zepir
