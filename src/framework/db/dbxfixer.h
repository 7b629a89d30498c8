#pragma once

#include "platform/table/definition.h"

#include <QStringList>

namespace zepir::dbxfixer {

/// Rebuilds a damaged database that nobody has open, such as the common one, from the rows of `tables` that can still
/// be read. Returns the names of those that lost rows. The damaged file stays beside it, with ".poskozeno" added.
Result<QStringList> create_database(const QString& path, const QList<TableDef>& tables);

} // namespace zepir::dbxfixer
