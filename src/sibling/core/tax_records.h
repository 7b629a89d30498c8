#pragma once

#include "platform/expr/expr.h"
#include "platform/table/cursor.h"

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The evidences whose documents the tax records post to the expected money journal (`UCT9`), the receivables and
/// payables, by a table name or alias that begins with theirs; the others post to the money journal (`UCT8`).
bool postsExpectedEntries(const QString& alias);

/// The side of the money journal's column, "P" for income and "V" for expense, as the chart of columns keeps it; empty
/// for a column that it does not name a side of.
QString columnSide(const Database& firm, const QString& column);

/// The tax records as one row per document with one amount column per journal column, and two one-row cursors with
/// each column's caption and code.
struct TaxRecordColumns {
    Cursor uct8p;
    Cursor uct8h;
    Cursor uct8h2;
};

/// Builds the columns of group 1 to 6 only, or of all groups for 0; `columnSum` adds each document's `Suma`,
/// `totalRow` a row "Celkem" at the end.
TaxRecordColumns NaplnUct8p2(const Database& firm, const Expr& filter = {}, int group = 0, bool columnSum = false,
                             bool totalRow = false);

} // namespace zepir::sibling
