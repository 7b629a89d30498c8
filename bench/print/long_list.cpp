#include "framework/print/rendering.h"
#include "framework/print/templates.h"
#include "platform/report/export.h"
#include "platform/table/database.h"
#include "support/figures.h"

#include <QTemporaryDir>

namespace zepir {
namespace {

/// As many code-list rows as fill a thousand pages.
Cursor longList()
{
    Cursor rows =
        Cursor::temporary(TableDef{"jdg4", {{"kod", FieldType::Character, 7}, {"naz", FieldType::Character, 100}}});
    const auto fill = [&] {
        for (int i = 0; i < 51'000; ++i)
            rows.append(
                rows.blank()
                    .set("kod", QString("A%1").arg(i))
                    .set("naz", QString("Příliš žluťoučký kůň úpěl ďábelské ódy, jiná a neurčená forma %1").arg(i)));
    };
    rows.database().transact(fill).orThrow();
    return rows;
}

ZEPIR_FIGURES(listToPdf)
{
    const Cursor rows = longList();
    const QTemporaryDir folder;
    for (auto _ : state) {
        std::size_t pages = 0;
        double milliseconds = 0;
        state.counters["print.rss_mb"] = peakMegabytesOf([&] {
            milliseconds = millisecondsOf([&] {
                const ReportTemplate report = extract_template("cisel", TemplateType::Report).value();
                const Document document = renderReport(report, {&rows}, "Výpis diagnóz", {}).orThrow();
                exportDocument(document, DocumentFormat::Pdf, folder.filePath("list.pdf")).orThrow();
                pages = document.pages.size();
            });
        });
        state.counters["print.pages"] = static_cast<double>(pages);
        state.counters["print.page_ms"] = milliseconds / static_cast<double>(pages);
    }
}

} // namespace
} // namespace zepir
