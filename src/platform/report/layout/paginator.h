#pragma once

#include "platform/report/layout/block.h"
#include "platform/report/report_template.h"

namespace zepir::report {

/// Puts blocks on pages. It holds back those that are bound together until it knows whether they fit.
class Paginator {
public:
    struct Frame {
        Blocks header;
        Blocks footer;
    };
    /// Gives the header and footer of the page with this number.
    using Framer = std::function<Frame(int pageNumber)>;

    Paginator(Document& document, const QMarginsF& margins, Framer framer);

    /// Moves everything that is put on pages from now on.
    void setShift(QPointF shift) { shift_ = shift; }

    /// Adds the rows of one band; `bond` ties its last row to what follows.
    void add(Blocks blocks, Bond bond = Bond::None);
    /// What comes next does not start a page alone.
    void bindToLast();
    /// Fills the next label of the sheet with the rows that fit on it.
    void addLabel(Blocks blocks, const LabelSheet& sheet);

    /// Puts down what is held back, while the record that it belongs to is still the present one.
    void flush();
    void endPage();
    /// Ends the page and the count that "page n of m" runs through.
    void endNumbering();

private:
    void place(std::span<Block> run, Bond weakest);
    void placeOne(Block block);
    void openPage();
    void turnPage();
    double headingHeight(const Block& block) const;
    void putHeading(const Block& block);
    void putDown(Block block, bool isFurniture = false);
    double room() const { return bottom_ - y_; }

    Document& document_;
    QMarginsF margins_;
    Framer framer_;
    QPointF shift_;

    Blocks held_;
    bool isPageOpen_ = false;
    bool isPageBare_ = true;  ///< holds nothing but its frame and headings
    bool isOverflow_ = false; ///< begun because the page before was full
    double top_ = 0;
    double y_ = 0;
    double bottom_ = 0;
    Blocks footer_;
    std::shared_ptr<const Blocks> pageHeading_;
    std::shared_ptr<const Blocks> lastHeading_;
    std::size_t firstNumbered_ = 0;
    int labelsOnPage_ = 0;
};

} // namespace zepir::report
