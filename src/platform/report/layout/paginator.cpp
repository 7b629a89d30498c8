#include "platform/report/layout/paginator.h"

#include "platform/report/layout/report_values.h"

#include <algorithm>

namespace zepir::report {
namespace {

constexpr double kSlack = 0.01;
/// The largest gap, as a share of the page, that is left to keep rows together or to keep one row whole.
constexpr double kGapForRun = 0.5;
constexpr double kGapForRow = 0.2;

} // namespace

Paginator::Paginator(Document& document, const QMarginsF& margins, Framer framer)
    : document_(document), margins_(margins), framer_(std::move(framer))
{
}

void Paginator::add(Blocks blocks, Bond bond)
{
    if (blocks.empty())
        return;
    if (!held_.empty() && held_.back().bond == Bond::None)
        flush();
    blocks.back().bond = bond;
    std::ranges::move(blocks, std::back_inserter(held_));
}

void Paginator::bindToLast()
{
    if (!held_.empty())
        held_.back().bond = Bond::Firm;
}

void Paginator::flush()
{
    Blocks run = std::exchange(held_, {});
    if (!run.empty())
        place(run, Bond::SameBand);
}

void Paginator::place(std::span<Block> run, Bond weakest)
{
    openPage();
    const double height = headingHeight(run.front()) + heightOf(run);
    if (height > room() + kSlack && !isPageBare_ && run.size() > 1 && height <= (bottom_ - top_) * kGapForRun)
        turnPage();
    if (weakest == Bond::Firm || height <= room()) {
        for (Block& block : run)
            placeOne(std::move(block));
        return;
    }
    while (!run.empty()) {
        const auto loose = std::ranges::find_if(run, [](const Block& block) { return block.bond != Bond::Firm; });
        const auto count = std::min<std::size_t>(loose - run.begin() + 1, run.size());
        place(run.first(count), Bond::Firm);
        run = run.subspan(count);
    }
}

void Paginator::placeOne(Block block)
{
    if (block.isBlank()) {
        // Space neither starts a page nor is carried over to one.
        if (!(isOverflow_ && isPageBare_)) {
            if (headingHeight(block) < room())
                putHeading(block);
            y_ = std::min(y_ + block.height, bottom_);
        }
        return;
    }
    while (headingHeight(block) + block.height > room() + kSlack) {
        const bool worthCutting = isPageBare_ || (block.isStretched && room() > (bottom_ - top_) * kGapForRow);
        std::optional<Block> part =
            worthCutting ? cutTop(block, room() - headingHeight(block), document_.looks) : std::nullopt;
        if (part) {
            putHeading(block);
            putDown(std::move(*part));
        } else if (isPageBare_ && y_ <= top_) {
            break;
        }
        turnPage();
    }
    putHeading(block);
    putDown(std::move(block));
    isPageBare_ = false;
}

double Paginator::headingHeight(const Block& block) const
{
    return block.heading && block.heading != pageHeading_ ? heightOf(*block.heading) : 0;
}

void Paginator::putHeading(const Block& block)
{
    if (!block.heading || block.heading == pageHeading_)
        return;
    for (const Block& row : *block.heading)
        putDown(row, block.heading == lastHeading_);
    pageHeading_ = lastHeading_ = block.heading;
}

void Paginator::putDown(Block block, bool isFurniture)
{
    for (PageText& text : block.items.texts)
        text.furniture = isFurniture;
    const QPointF corner = QPointF(margins_.left(), y_) + shift_;
    y_ += block.height;
    put(std::move(block), document_.pages.back(), corner);
}

void Paginator::addLabel(Blocks blocks, const LabelSheet& sheet)
{
    if (labelsOnPage_ == sheet.columns * sheet.rows)
        endPage();
    openPage();
    const int row = labelsOnPage_ / sheet.columns;
    const int column = labelsOnPage_++ % sheet.columns;
    const QPointF corner(margins_.left() + column * sheet.size.width(), margins_.top() + row * sheet.size.height());
    QRectF free = QRectF(corner + shift_, sheet.size).marginsRemoved(sheet.padding);
    for (Block& block : blocks) {
        const double height = block.height;
        if (height > free.height() + sheet.padding.bottom())
            break;
        put(std::move(block), document_.pages.back(), free.topLeft());
        free.setTop(free.top() + height);
    }
}

void Paginator::openPage()
{
    if (std::exchange(isPageOpen_, true))
        return;
    document_.pages.emplace_back();
    Frame frame = framer_(static_cast<int>(document_.pages.size() - firstNumbered_));
    y_ = margins_.top();
    for (Block& block : frame.header)
        putDown(std::move(block), true);
    footer_ = std::move(frame.footer);
    top_ = y_;
    bottom_ = document_.paper.height() - margins_.bottom() - heightOf(footer_);
    if (bottom_ <= top_)
        throw Failure(0, "Záhlaví a zápatí se nevejdou na stránku.");
    isPageBare_ = true;
    isOverflow_ = false;
    pageHeading_ = nullptr;
    labelsOnPage_ = 0;
}

void Paginator::turnPage()
{
    endPage();
    openPage();
    isOverflow_ = true;
}

void Paginator::endPage()
{
    flush();
    if (!std::exchange(isPageOpen_, false))
        return;
    y_ = bottom_;
    for (Block& block : footer_)
        putDown(std::move(block), true);
    document_.pages.back().texts.shrink_to_fit();
}

void Paginator::endNumbering()
{
    endPage();
    const QString total = QString::number(document_.pages.size() - firstNumbered_);
    for (; firstNumbered_ < document_.pages.size(); ++firstNumbered_) {
        for (PageText& text : document_.pages[firstNumbered_].texts) {
            if (text.furniture) {
                text.text.replace(kPageTotalMark, total);
                text.lines.replaceInStrings(kPageTotalMark, total);
            }
        }
    }
}

} // namespace zepir::report
