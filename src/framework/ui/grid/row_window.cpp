#include "framework/ui/grid/row_window.h"

#include <algorithm>

namespace zepir {

int RowWindow::indexOf(RecNo recno) const
{
    const auto found = std::ranges::find(rows_, recno, &Record::recno);
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

void RowWindow::load(const Rows& source, const Record* anchor, int line)
{
    // The anchor may be one of the rows that are about to go, and may itself have changed or left the list.
    std::optional<Record> above;
    if (anchor) {
        if (const auto before = source.pageBefore(anchor, 1); !before.empty())
            above = before.front();
    }
    const auto page = source.pageAfter(above ? &*above : nullptr, capacity_ + 1);
    rows_.assign(page.begin(), page.end());
    above_ = above;
    scrollUp(source, std::max(std::min(line, capacity_ - 1), capacity_ - size()));
}

void RowWindow::loadEnd(const Rows& source)
{
    const auto page = source.pageBefore(nullptr, capacity_ + 1);
    const bool moreAbove = int(page.size()) > capacity_;
    above_ = moreAbove ? std::optional(page.front()) : std::nullopt;
    rows_.assign(page.begin() + int(moreAbove), page.end());
}

int RowWindow::scroll(const Rows& source, int rows)
{
    return rows > 0 ? scrollDown(source, rows) : -scrollUp(source, -rows);
}

int RowWindow::scrollDown(const Rows& source, int rows)
{
    if (isAtEnd())
        return 0;
    for (const Record& row : source.pageAfter(&rows_.back(), rows))
        rows_.push_back(row);
    const int moved = std::min(rows, size() - capacity_);
    above_ = rows_[moved - 1];
    rows_.erase(rows_.begin(), rows_.begin() + moved);
    return moved;
}

int RowWindow::scrollUp(const Rows& source, int rows)
{
    if (isAtStart() || rows <= 0)
        return 0;
    std::vector<Record> page = source.pageBefore(&*above_, rows);
    page.push_back(*above_);
    const bool moreAbove = int(page.size()) > rows;
    above_ = moreAbove ? std::optional(page.front()) : std::nullopt;
    rows_.insert(rows_.begin(), page.begin() + int(moreAbove), page.end());
    if (size() > capacity_ + 1)
        rows_.resize(capacity_ + 1);
    return int(page.size()) - int(moreAbove);
}

} // namespace zepir
