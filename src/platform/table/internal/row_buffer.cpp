#include "platform/table/internal/row_buffer.h"

namespace zepir {

const PendingRow* RowBuffer::find(RecNo recno) const
{
    const auto found = rows_.find(Place::rankOf(recno));
    return found == rows_.end() ? nullptr : &found->second;
}

std::vector<RecNo> RowBuffer::numbers() const
{
    std::vector<RecNo> numbers;
    for (const auto& [rank, row] : rows_)
        numbers.push_back(row.now.recno());
    return numbers;
}

const std::set<Place>& RowBuffer::sortedBy(const IndexPtr& order) const
{
    const auto [entry, isNew] = orders_.try_emplace(order);
    if (isNew) {
        for (const auto& [rank, row] : rows_)
            entry->second.insert(Place::of(order.get(), row.now));
    }
    return entry->second;
}

void RowBuffer::put(PendingRow row)
{
    erase(row.now.recno());
    for (auto& [order, places] : orders_)
        places.insert(Place::of(order.get(), row.now));
    const qint64 rank = Place::rankOf(row.now.recno());
    rows_.emplace(rank, std::move(row));
    ++revision_;
}

void RowBuffer::erase(RecNo recno)
{
    const auto node = rows_.extract(Place::rankOf(recno));
    if (!node)
        return;
    for (auto& [order, places] : orders_)
        places.erase(Place::of(order.get(), node.mapped().now));
    if (rows_.empty())
        orders_.clear();
    ++revision_;
}

} // namespace zepir
