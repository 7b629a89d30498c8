#pragma once

#include "framework/db/product_schema.h"

namespace zepir {

enum class PackPhase { Pack, Clean, Index, Counters, Shrink /**< the whole file, so without a table */ };

/// Told of each table before a phase works on it, and of how many there are; counted from 1.
using TableProgress = std::function<void(PackPhase, const QString& table, int number, int count)>;

/// Index-and-pack of a database that is open exclusively, all or nothing: purges deleted rows and those with the id 0,
/// resolves repeated ids, rebuilds all tags and raises the id counters. Then it shrinks the file.
///
/// There is no scan for orphaned child rows: the practice's database declares no relations between its tables, so
/// such a scan could only ever count none.
///
/// A database whose pages fail the check is kept only if the new tags cure it; else the error is
/// `TableError::kDamaged`.
Status indexAndPack(const PracticeFiles& practice, const TableProgress& onTable = {});

/// The whole service for a practice's folder, with its messages. The practice's database is closed when it returns.
bool index_tables(const QString& folder);

/// The daily maintenance of the open practice. False only when exclusive access is refused, and then the database is
/// open shared; otherwise it is closed.
bool ranni_indexovani(const QString& folder);

} // namespace zepir
