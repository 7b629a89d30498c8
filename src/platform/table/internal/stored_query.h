#pragma once

#include "platform/table/internal/selection.h"
#include "platform/table/internal/stored_table.h"

namespace zepir {

/// Where a walk starts and which way it goes. `after` is not itself visited; without it the walk starts at an end.
struct Course {
    const Place* after = nullptr;
    bool reversed = false; ///< against the selection's own direction
    bool whole = false;    ///< every row is taken by the one statement, so sorting them costs only once
};

/// Runs the SQL for the stored rows within a selection's bounds, and calls `visit` on each until it returns false.
/// Returns whether the rows ran out.
bool queryStored(const StoredTable& table, const Selection& selection, Course course, const QByteArray& columns,
                 const std::function<bool(const Statement&)>& visit);
/// The same for rows decoded by `reading`, which a question asked again before anything could have changed them
/// gets from the table's recent answers.
bool queryStoredRows(const StoredTable& table, const Selection& selection, Course course,
                     const StoredTable::Reading& reading, const std::function<bool(Record&&)>& visit);

qint64 countStored(const StoredTable& table, const Selection& selection);
/// The numbers, in stored order, of the stored rows within the bounds whose key in `index` is one of `keys`.
std::vector<RecNo> numbersAmong(const StoredTable& table, const Selection& selection, const Index& index,
                                const std::vector<Key>& keys);
/// The numbers, in stored order, of the stored rows within the bounds whose key in `index` no stored row of `other`
/// within its bounds has in `otherIndex`. The two keys must be alike.
std::vector<RecNo> unmatchedStored(const StoredTable& table, const Selection& selection, const Index& index,
                                   const StoredTable& other, const Selection& otherSelection, const Index& otherIndex);
/// Aggregates of whole numbers over the stored rows within the bounds, such as `sum("vbod")`; 0 for no rows.
std::vector<qint64> aggregateStored(const StoredTable& table, const Selection& selection,
                                    const QByteArrayList& aggregates);

} // namespace zepir
