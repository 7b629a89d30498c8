#include "platform/report/export/common.h"
#include "platform/report/export/writers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zepir::report {
namespace {

constexpr double kMillimetresPerCharacter = 1.9;
constexpr double kNarrowestColumn = 5;

bool isFigure(const PageText& text)
{
    return typeOf(text.value) != ValueType::Text;
}

/// The left edges of the sheet's columns.
std::vector<double> columnEdges(const std::vector<TextRow>& rows)
{
    std::set<double> all;
    for (const TextRow& row : rows) {
        for (const PageText* text : row) {
            // Headers and lone titles would only add columns that the table does not have.
            if (row.size() > 1 && !text->furniture)
                all.insert(std::floor(text->box.left()));
        }
    }
    std::vector<double> edges;
    for (const double edge : all) {
        if (edges.empty() || edge - edges.back() >= kNarrowestColumn)
            edges.push_back(edge);
    }
    return edges;
}

std::size_t columnOf(const PageText& text, const std::vector<double>& edges)
{
    return std::max<std::ptrdiff_t>(std::ranges::upper_bound(edges, text.box.left()) - edges.begin() - 1, 0);
}

/// As wide as on paper, and never so narrow that a figure would show as "###".
std::vector<SheetColumn> columnsOf(const std::vector<TextRow>& rows, const std::vector<double>& edges)
{
    std::vector<SheetColumn> columns(std::max<std::size_t>(edges.size(), 1));
    for (std::size_t i = 1; i < edges.size(); ++i)
        columns[i - 1].width = (edges[i] - edges[i - 1]) / kMillimetresPerCharacter;
    for (const TextRow& row : rows) {
        for (const PageText* text : row) {
            double& width = columns[columnOf(*text, edges)].width;
            if (isFigure(*text))
                width = std::max(width, static_cast<double>(text->text.size()) + 2);
        }
    }
    return columns;
}

} // namespace

Result<QByteArray> sheetOf(const Document& document, SheetFormat format, bool plain)
{
    const std::vector<TextRow> rows = textRowsOf(document);
    const std::vector<double> edges = columnEdges(rows);
    const auto writer =
        SheetWriter::create(format, document.title, plain ? std::vector<SheetColumn>() : columnsOf(rows, edges));
    for (const TextRow& row : rows) {
        // A text of several lines takes a sheet row for each.
        std::vector<SheetRow> lines;
        std::size_t column = 0;
        for (const PageText* text : row) {
            column = std::max(column, columnOf(*text, edges));
            const QStringList own = text->text.split('\n');
            lines.resize(std::max<std::size_t>(lines.size(), own.size()));
            for (qsizetype i = 0; i < own.size(); ++i) {
                lines[i].resize(column);
                lines[i].push_back({.value = isFigure(*text) ? text->value : Value(own[i]),
                                    .decimals = plain ? -1 : text->decimals,
                                    .bold = !plain && document.looks[text->look].typeface.bold});
            }
            ++column;
        }
        for (const SheetRow& line : lines)
            writer->addRow(line);
    }
    return writer->finish();
}

} // namespace zepir::report
