#include "fixture.h"

#include "platform/expr/added_functions.h"
#include "platform/report/report_context.h"

namespace zepir {
namespace {

using testing::ElementsAre;

/// The price of the report's record with this number, read while the report runs.
Value priceOfRecord(std::span<const Value> given)
{
    const ReportContext* report = ReportContext::current();
    if (!report)
        return QString("mimo sestavu");
    const std::optional<Record> row = report->cursor(report->mainAlias())->recordAt(as<int>(given[0]));
    return row ? row->value("cena") : Value(QString());
}

Value shownName(std::span<const Value> given)
{
    const ReportContext* report = ReportContext::current();
    const std::optional<Record> row = report ? report->shownRow(toDisplay(given[0])) : std::nullopt;
    return row ? row->value("naz") : Value(QString("-"));
}

TEST(ReportContext, FunctionsReadTheRunningReportsTablesWithoutMovingThem)
{
    addFunction("cenazaznamu", 1, 1, priceOfRecord);
    addFunction("nazevradku", 1, 1, shownName);
    Cursor rows = sampleRows(3);
    rows.goTo(2);
    Cursor other = sampleRows(1);
    other.setAlias("jine");
    other.first();
    other.set("naz", "Jiný");
    const Document document =
        laidOut(R"(row "{id} {cenazaznamu(3)|2} {cenazaznamu(9)} {nazevradku("jine")} {nazevradku("zadna")}")",
                {&rows, {}, {}, {&other}});
    ASSERT_EQ(document.pages.size(), 1U);
    EXPECT_THAT(linesOf(document.pages[0]), ElementsAre("1 3,25  Jiný -", "2 3,25  Jiný -", "3 3,25  Jiný -"));
    EXPECT_EQ(rows.recno(), 2);
    EXPECT_EQ(ReportContext::current(), nullptr);
    EXPECT_EQ(priceOfRecord(std::array<Value, 1>{1}), Value(QString("mimo sestavu")));
}

TEST(ReportContext, ABarCodeTakesItsKindFromTheKitsParameters)
{
    const Document document =
        laidOut(R"(row | 60 barcode {"cText=""8594001234561"", nBarcodeType=151"} height=10)", {});
    ASSERT_EQ(document.pages.size(), 1U);
    ASSERT_EQ(document.pages[0].pictures.size(), 1U);
    EXPECT_FALSE(layOut(parseTemplate(R"(row | 60 barcode {"nBarcodeType=151"})").orThrow(), {}));
}

} // namespace
} // namespace zepir
