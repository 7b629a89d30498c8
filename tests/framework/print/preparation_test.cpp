#include "framework/context/aplikace.h"
#include "framework/print/rendering.h"
#include "platform/report/template_parser.h"
#include "platform/table/cursor.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

QStringList textsOf(const Document& document)
{
    QStringList texts;
    for (const PrintedPage& page : document.pages) {
        for (const PageText& text : page.texts)
            texts << text.text;
    }
    return texts;
}

TEST(ReportPreparation, RunsBeforeEachRenderingAndHandsItsTablesToTheReport)
{
    int runs = 0;
    addReportPreparation("PripravPokus", [&runs](const QStringList& words, const ReportData& data) {
        ++runs;
        Cursor prepared = Cursor::temporary(TableDef{"POKUS", {{"slovo", FieldType::Character, 20}}});
        prepared.setAlias("pripraveno");
        for (const QString& word : words)
            prepared.append(prepared.blank().set("slovo", word));
        oApp.oPub.AddProperty("cPodminka", data.condition.isAlwaysTrue() ? QString("bez") : QString("s podmínkou"));
        std::vector<Cursor> tables;
        tables.push_back(std::move(prepared));
        return Result<std::vector<Cursor>>(std::move(tables));
    });
    const ReportTemplate report = parseTemplate(R"(@Priprava pripravpokus jedna dva
row "Podmínka {cPodminka}"
list pripraveno
    row "Slovo {slovo}"
end
)")
                                      .orThrow();
    const Result<Document> first = renderReport(report, {}, "", {});
    ASSERT_OK(first);
    EXPECT_EQ(textsOf(*first), QStringList({"Podmínka bez", "Slovo jedna", "Slovo dva"}));
    ASSERT_OK(renderReport(report, {}, "", {}));
    EXPECT_EQ(runs, 2);
    oApp.oPub.clear();

    const Result<Document> unknown = renderReport(parseTemplate("@Priprava Neni\nrow \"x\"").orThrow(), {}, "", {});
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().text, "Příprava sestavy Neni neexistuje.");
    addReportPreparation("Selhava", [](const QStringList&, const ReportData&) -> Result<std::vector<Cursor>> {
        return Error{0, "Faktury nejsou."};
    });
    const Result<Document> failed = renderReport(parseTemplate("@Priprava Selhava\nrow \"x\"").orThrow(), {}, "", {});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().text, "Faktury nejsou.");
}

} // namespace
} // namespace zepir
