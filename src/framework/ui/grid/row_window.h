#pragma once

#include "platform/table/rows.h"

#include <deque>
#include <optional>

namespace zepir {

/// The few consecutive rows that a grid has in sight. It moves by key, from row to row, and so never counts.
class RowWindow {
public:
    /// Whole rows that fit. The window holds one more, which is partly visible or tells that the end is further on.
    int capacity() const { return capacity_; }
    void setCapacity(int rows) { capacity_ = std::max(rows, 1); }

    int size() const { return int(rows_.size()); }
    const Record& at(int index) const { return rows_[index]; }
    /// -1 when the row is not in the window.
    int indexOf(RecNo recno) const;
    bool isJustAbove(RecNo recno) const { return above_ && above_->recno() == recno; }
    bool isAtStart() const { return !above_; }
    bool isAtEnd() const { return size() <= capacity_; }

    /// Reads the window with `anchor` on the given line, or as near to it as the ends allow. Null is the start.
    void load(const Rows& source, const Record* anchor, int line);
    void loadEnd(const Rows& source);
    /// Returns how far it got; the last row stops on the last line.
    int scroll(const Rows& source, int rows);
    void replace(int index, const Record& row) { rows_[index] = row; }

private:
    int scrollDown(const Rows& source, int rows);
    int scrollUp(const Rows& source, int rows);

    std::deque<Record> rows_;
    std::optional<Record> above_; // the row before the first
    int capacity_ = 1;
};

} // namespace zepir
