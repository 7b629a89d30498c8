#pragma once

#include "platform/core/decimal.h"
#include "platform/table/cursor.h"

#include <optional>
#include <utility>

namespace zepir::sibling {

/// The receivable or payable that a set-off's line settles: its table, id and side.
struct SettledDocument {
    QString table;
    int id = 0;
    QString pv;
};
/// Found by the line's number and, where it has one, its variable symbol; without a symbol the number must name one
/// document only.
std::optional<SettledDocument> settledDocument(const Database& firm, const Record& line);

/// What a set-off's lines settle of receivables and of payables.
std::pair<Decimal, Decimal> setOffSides(const Database& firm, const Rows& lines);

/// Why a set-off's lines cannot stand: a line that names no receivable or payable, or receivables settled against
/// payables of another amount; empty when they can. A set-off without lines keeps its typed amount.
QString setOffFault(const Cursor& header, const Cursor& lines);

} // namespace zepir::sibling
