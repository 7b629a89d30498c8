#pragma once

#include "platform/table/internal/index.h"

#include <QBitArray>

#include <map>
#include <set>

namespace zepir {

/// A row with changes that are not saved yet.
struct PendingRow {
    Record before; ///< empty for a new row
    Record now;
    QBitArray changed; ///< the fields, then the deletion mark

    bool isNew() const { return now.recno() < 0; }
    bool isDeletionChanged() const { return changed.testBit(changed.size() - 1); }
    bool isAnyFieldChanged() const { return changed.count(true) > int(isDeletionChanged()); }
};

/// Pending rows by rank, and in each order in which they have been asked for.
class RowBuffer {
public:
    bool isEmpty() const { return rows_.empty(); }
    quint64 revision() const { return revision_; }
    const PendingRow* find(RecNo recno) const;
    const Record& at(const Place& place) const { return rows_.at(place.rank).now; }
    std::vector<RecNo> numbers() const;
    const std::set<Place>& sortedBy(const IndexPtr& order) const;

    void put(PendingRow row);
    void erase(RecNo recno);

private:
    std::map<qint64, PendingRow> rows_;
    mutable std::map<IndexPtr, std::set<Place>> orders_;
    quint64 revision_ = 0;
};

} // namespace zepir
