#pragma once

#include "platform/table/definition.h"

#include <QStringList>

namespace zepir::dbxfixer {

// A database here is one file that holds its tables: there is no container beside them whose links could be cut from
// the tables' headers, nor index files and index flags to clear, so nothing is freed or unlinked table by table.
// What can still be read goes into a new file instead, and the indexes come with it.

/// Rebuilds a damaged database that nobody has open, such as the common one, from the rows of `tables` that can still
/// be read. Returns the names of those that lost rows. The damaged file stays beside it, with ".poskozeno" added.
Result<QStringList> create_database(const QString& path, const QList<TableDef>& tables);

} // namespace zepir::dbxfixer
