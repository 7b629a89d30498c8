#include "platform/report/layout/block.h"

#include <algorithm>
#include <cmath>

namespace zepir::report {
namespace {

template <class Item>
void moveItems(std::vector<Item>& from, std::vector<Item>& to, QPointF by)
{
    for (Item& item : from) {
        item.box.translate(by);
        to.push_back(std::move(item));
    }
}

PageText someLines(PageText text, const QStringList& lines, double top, double lineHeight)
{
    text.box = {text.box.left(), top, text.box.width(), static_cast<double>(lines.size()) * lineHeight};
    text.text = lines.join('\n');
    text.lines = lines;
    return text;
}

} // namespace

double heightOf(std::span<const Block> blocks)
{
    double height = 0;
    for (const Block& block : blocks)
        height += block.height;
    return height;
}

void put(Block block, PrintedPage& page, QPointF corner)
{
    const int row = page.texts.empty() ? 0 : page.texts.back().row + 1;
    for (PageText& text : block.items.texts)
        text.row = row;
    moveItems(block.items.shapes, page.shapes, corner);
    moveItems(block.items.pictures, page.pictures, corner);
    moveItems(block.items.texts, page.texts, corner);
}

std::optional<Block> cutTop(Block& block, double room, const std::vector<TextLook>& looks)
{
    if (std::ranges::any_of(block.items.pictures,
                            [&](const PagePicture& picture) { return picture.box.bottom() > room; }))
        return std::nullopt;

    Block top{.height = room};
    PrintedPage rest;
    double cut = room; // where the first line that does not fit begins
    for (const PageText& text : block.items.texts) {
        const double lineHeight = looks[text.look].typeface.lineHeight();
        const QStringList lines = text.drawnLines();
        const auto fitting = std::clamp<qsizetype>(std::floor((room - text.box.top()) / lineHeight), 0, lines.size());
        if (fitting == lines.size()) {
            top.items.texts.push_back(text);
            continue;
        }
        const double restTop = text.box.top() + static_cast<double>(fitting) * lineHeight;
        if (fitting > 0)
            top.items.texts.push_back(someLines(text, lines.first(fitting), text.box.top(), lineHeight));
        rest.texts.push_back(someLines(text, lines.sliced(fitting), restTop, lineHeight));
        cut = std::min(cut, restTop);
    }
    if (top.items.texts.empty() || rest.texts.empty() || cut <= 0)
        return std::nullopt;

    for (const PageShape& shape : block.items.shapes) {
        if (shape.box.top() < room) {
            QRectF& box = top.items.shapes.emplace_back(shape).box;
            box.setBottom(std::min(box.bottom(), room));
        }
        if (shape.box.bottom() >= room) {
            QRectF& box = rest.shapes.emplace_back(shape).box;
            box.setTop(std::max(box.top(), cut));
        }
    }
    top.items.pictures = std::move(block.items.pictures);
    block.items = {};
    block.height -= cut;
    put({.items = std::move(rest)}, block.items, {0, -cut});
    return top;
}

} // namespace zepir::report
