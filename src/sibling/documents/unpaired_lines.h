#pragma once

#include "platform/table/cursor.h"

#include <QString>

#include <vector>

namespace zepir::sibling {

/// Why a line of the statement `header` that pays no document cannot stand: it posts only where the user sends it, to
/// its accounts in double entry and to its column in tax records where the series pairs documents, and a negative one
/// with a symbol would take back the payment of no document. In tax records, where no account says what it is, it
/// bears the symbol of no document of either side. Empty when every line can.
QString unpairedStatementLineFault(const Cursor& header, const std::vector<Record>& lines);

/// Why a cash document's line that pays no document cannot stand: its variable symbol names a document of its side,
/// paid whole already or of another currency or one that it simply does not pay, and the line would be booked as a
/// sale or an expense rather than the payment it was meant to be. Empty when every line can.
QString unpairedCashLineFault(const Cursor& header, const std::vector<Record>& lines);

/// Why a statement's line of double entry would not post as it moves the bank's money: each posts to two accounts,
/// one of them the bank's own, which takes the side that the line leaves empty. Empty when every line posts.
QString statementAccountsFault(const Cursor& header, const std::vector<Record>& lines);
/// Why a line of tax records cannot stand in the money journal: the column that it names is none of the journal's.
/// Empty when every line's column is, or names none.
QString moneyColumnFault(const Cursor& header, const std::vector<Record>& lines);

} // namespace zepir::sibling
