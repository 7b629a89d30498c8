#include "platform/report/export/common.h"
#include "platform/report/export/writers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zepir::report {
namespace {

constexpr double kMillimetresPerCharacter = 1.7;

/// The left edges of the sheet's columns, in whole millimetres.
std::vector<double> columnEdges(const std::vector<TextRow>& rows)
{
    std::set<double> edges;
    for (const TextRow& row : rows) {
        for (const PageText* text : row) {
            // Headers and lone titles would only add columns that the table does not have.
            if (row.size() > 1 && !text->furniture)
                edges.insert(std::floor(text->box.left()));
        }
    }
    return {edges.begin(), edges.end()};
}

} // namespace

Result<QByteArray> sheetOf(const Document& document, SheetFormat format, bool plain)
{
    const std::vector<TextRow> rows = textRowsOf(document);
    const std::vector<double> edges = columnEdges(rows);
    std::vector<SheetColumn> columns;
    for (std::size_t i = 0; !plain && i < edges.size(); ++i) {
        const double next = i + 1 < edges.size() ? edges[i + 1] : document.paper.width() - edges.front();
        columns.push_back({.width = std::max(next - edges[i], 2.0) / kMillimetresPerCharacter});
    }

    const auto writer = SheetWriter::create(format, document.title, columns);
    for (const TextRow& row : rows) {
        SheetRow cells;
        for (const PageText* text : row) {
            const auto column = std::ranges::upper_bound(edges, text->box.left()) - edges.begin() - 1;
            cells.resize(std::max(column, std::ssize(cells)));
            cells.push_back({.value = typeOf(text->value) == ValueType::Text ? Value(text->text) : text->value,
                             .decimals = plain ? -1 : text->decimals,
                             .bold = !plain && document.looks[text->look].typeface.bold});
        }
        writer->addRow(cells);
    }
    return writer->finish();
}

} // namespace zepir::report
