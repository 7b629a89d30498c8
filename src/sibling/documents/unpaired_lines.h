#pragma once

#include "platform/table/cursor.h"

#include <QString>

#include <vector>

namespace zepir::sibling {

/// Why a line of the statement `header` that pays no document cannot stand: it posts only where the user sends it, to
/// its accounts in double entry and to its column in tax records where the series pairs documents, and a negative one
/// with a symbol would take back the payment of no document. Empty when every line can.
QString unpairedStatementLineFault(const Cursor& header, const std::vector<Record>& lines);

} // namespace zepir::sibling
