#pragma once

#include "framework/db/product_schema.h"

// Finding and mending bad ids. These read in stored order, so they work while a table's tags are dropped. A table
// without the field `id` has no bad ids.

namespace zepir {

/// How many ids belong to more than one row.
int test_duplid(const Rows& rows);
/// How many rows have the id 0, deleted ones included.
int is_empty_id(const Rows& rows);

/// Marks the rows with the id 0 deleted; true if there were any, so that the table wants packing.
bool vymaz_prazdne(const Rows& rows);
/// Of the rows that share an id the first stays, exact copies of it are marked deleted, and the others get new ids
/// above both the highest one and `lastIssued`. True if there were any.
bool vymaz_duplid(const Rows& rows, int lastIssued = 0);

/// Through the tag `id`, deleted rows included; 0 for an empty table.
int highestId(const Rows& rows);
/// Raises each table's id counter to its highest id.
void raiseIdCounters(const PracticeFiles& practice, const std::function<void(const QString&)>& beforeTable = {});

} // namespace zepir
