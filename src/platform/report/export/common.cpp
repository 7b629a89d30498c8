#include "platform/report/export/common.h"

#include <QBuffer>

#include <algorithm>

namespace zepir::report {
namespace {

/// Texts of one block share a row while they overlap in height; a form's block falls into many.
void addRows(TextRow block, std::vector<TextRow>& rows)
{
    constexpr double kOverlap = 0.5;
    std::ranges::stable_sort(block, {}, [](const PageText* text) { return text->box.top(); });
    const auto first = std::ssize(rows);
    double bottom = 0;
    for (const PageText* text : block) {
        if (text == block.front() || text->box.top() > bottom - kOverlap) {
            rows.emplace_back();
            bottom = text->box.bottom();
        }
        rows.back().push_back(text);
    }
    for (auto row = rows.begin() + first; row != rows.end(); ++row)
        std::ranges::stable_sort(*row, {}, [](const PageText* text) { return text->box.left(); });
}

} // namespace

std::vector<TextRow> textRowsOf(const Document& document)
{
    std::vector<TextRow> rows;
    bool bodyBegun = false;
    for (const PrintedPage& page : document.pages) {
        TextRow block;
        for (const PageText& text : page.texts) {
            bodyBegun |= !text.furniture;
            if (text.furniture && bodyBegun)
                continue;
            if (!block.empty() && block.back()->row != text.row)
                addRows(std::exchange(block, {}), rows);
            block.push_back(&text);
        }
        addRows(std::move(block), rows);
    }
    return rows;
}

double tabStopOf(const PageText& text, const TextLook& look)
{
    return look.align == TextAlign::Left    ? text.box.left()
           : look.align == TextAlign::Right ? text.box.right()
                                            : text.box.center().x();
}

std::vector<QStringList> linesAcross(const TextRow& row)
{
    std::vector<QStringList> lines;
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
        const QStringList own = row[cell]->drawnLines();
        lines.resize(std::max<std::size_t>(lines.size(), own.size()), QStringList(std::ssize(row), QString()));
        for (qsizetype i = 0; i < own.size(); ++i)
            lines[i][static_cast<qsizetype>(cell)] = own[i];
    }
    return lines;
}

QRectF roomyBox(const PageText& text, const TextLook& look)
{
    constexpr double kSpare = 1;
    return text.box.adjusted(look.align == TextAlign::Left ? 0 : -kSpare, 0,
                             look.align == TextAlign::Right ? 0 : kSpare, 0);
}

int twips(double millimetres)
{
    return qRound(millimetres / kMillimetresPerPoint * 20);
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

QByteArray pngOf(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace zepir::report
