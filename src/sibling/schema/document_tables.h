#pragma once

#include "platform/table/definition.h"

#include <QList>

namespace zepir {

/// The posted documents with their lines, the stock movements, the branches and the VAT returns.
QList<TableDef> documentTables();

/// The cash documents and their lines.
const TableDef& siblingPoklad();
const TableDef& siblingPokladR();
/// The sibling products' enquiries; the practice has a table of that name too.
const TableDef& siblingPop();

} // namespace zepir
