#pragma once

#include "platform/report/document.h"

#include <memory>
#include <optional>
#include <span>

namespace zepir::report {

/// How firmly a block holds on to the next one when a page ends.
enum class Bond { None, SameBand, Firm };

/// A row with its values filled in, not yet on a page.
struct Block {
    PrintedPage items; ///< placed from the block's top left corner
    double height = 0;
    Bond bond = Bond::None;
    bool isStretched = false; ///< a long text has made it higher than it was designed
    /// The column headings that must stand above it on its page.
    std::shared_ptr<const std::vector<Block>> heading;

    bool isBlank() const { return items.texts.empty() && items.shapes.empty() && items.pictures.empty(); }
};

using Blocks = std::vector<Block>;

double heightOf(std::span<const Block> blocks);

/// Moves the block's items to the page, with its corner at `corner`.
void put(Block block, PrintedPage& page, QPointF corner);

/// Takes from the block's top the lines of text that fit in `room`. Nothing when none or all fit, or a picture is in
/// the way.
std::optional<Block> cutTop(Block& block, double room, const std::vector<TextLook>& looks);

} // namespace zepir::report
