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

/// The text of the lines is joined only once they are placed on their page: a long text carried over many pages
/// would otherwise be joined again for every page, in time that grows with the square of its length.
PageText someLines(PageText text, const QStringList& lines, double top, double lineHeight)
{
    text.box = {text.box.left(), top, text.box.width(), static_cast<double>(lines.size()) * lineHeight};
    text.text.clear();
    text.lines = lines;
    return text;
}

void shift(PrintedPage& items, QPointF by)
{
    for (PageShape& shape : items.shapes)
        shape.box.translate(by);
    for (PagePicture& picture : items.pictures)
        picture.box.translate(by);
    for (PageText& text : items.texts)
        text.box.translate(by);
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
    for (PageText& text : block.items.texts) {
        text.row = row;
        if (text.text.isEmpty() && !text.lines.isEmpty())
            text.text = text.lines.join('\n');
    }
    moveItems(block.items.shapes, page.shapes, corner);
    moveItems(block.items.pictures, page.pictures, corner);
    moveItems(block.items.texts, page.texts, corner);
}

std::optional<Block> cutTop(Block& block, double room, const std::vector<TextLook>& looks)
{
    if (std::ranges::any_of(block.items.pictures,
                            [&](const PagePicture& picture) { return picture.box.bottom() > room; }))
        return std::nullopt;

    // First where the cut falls, so that a block that cannot be cut stays as it was.
    std::vector<qsizetype> fittings;
    fittings.reserve(block.items.texts.size());
    double cut = room; // where the first line that does not fit begins
    bool hasTop = false;
    bool hasRest = false;
    for (const PageText& text : block.items.texts) {
        const double lineHeight = looks[text.look].typeface.lineHeight();
        const qsizetype count = text.lines.isEmpty() ? 1 : text.lines.size();
        const auto fitting = std::clamp<qsizetype>(std::floor((room - text.box.top()) / lineHeight), 0, count);
        fittings.push_back(fitting);
        hasTop = hasTop || fitting > 0;
        if (fitting < count) {
            hasRest = true;
            cut = std::min(cut, text.box.top() + static_cast<double>(fitting) * lineHeight);
        }
    }
    if (!hasTop || !hasRest || cut <= 0)
        return std::nullopt;

    Block top{.height = room};
    PrintedPage rest;
    for (std::size_t i = 0; i < block.items.texts.size(); ++i) {
        PageText& text = block.items.texts[i];
        const qsizetype fitting = fittings[i];
        if (fitting == (text.lines.isEmpty() ? 1 : text.lines.size())) {
            top.items.texts.push_back(std::move(text));
            continue;
        }
        const double lineHeight = looks[text.look].typeface.lineHeight();
        const double restTop = text.box.top() + static_cast<double>(fitting) * lineHeight;
        // The rest of a long text loses its first lines in place, which costs only those lines, page after page.
        QStringList lines = text.lines.isEmpty() ? QStringList{text.text} : std::move(text.lines);
        if (fitting > 0)
            top.items.texts.push_back(someLines(text, lines.first(fitting), text.box.top(), lineHeight));
        lines.remove(0, fitting);
        rest.texts.push_back(someLines(std::move(text), {}, restTop, lineHeight));
        rest.texts.back().box.setHeight(static_cast<double>(lines.size()) * lineHeight);
        rest.texts.back().lines = std::move(lines);
    }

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
    shift(rest, {0, -cut});
    block.items = std::move(rest);
    block.height -= cut;
    return top;
}

} // namespace zepir::report
