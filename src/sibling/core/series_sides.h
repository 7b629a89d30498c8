#pragma once

#include "platform/table/record.h"

#include <QString>

#include <map>

namespace zepir {
class Database;
}

namespace zepir::sibling {

// A document's side is the one its series numbers: the series' accounts post one side only. A cash desk names the
// series of its receipts and of its expenses; a stock series numbers the kind of the first stock document saved on
// it, as the series table marks neither.

/// "P" when the first stock document saved on the series is a receipt, "V" when it is an issue; empty while none is.
QString stockKindOf(const Database& firm, const QString& series);
/// Why a document of the table (a cash book, its archive, or the stock movements) stands on a side that its series
/// does not number, in the user's words; empty when it does not, for a cash document whose desk or series says
/// nothing of its side, and for any other table.
/// `kinds`, when given, keeps the stock series' kinds between the calls of one pass over documents that are saved.
QString wrongSide(const Database& firm, const QString& table, const Record& document,
                  std::map<QString, QString>* kinds = nullptr);

} // namespace zepir::sibling
