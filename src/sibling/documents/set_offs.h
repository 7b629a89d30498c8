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
/// What a set-off line's number names: the document that it keeps, or else the one of its number and symbol; several
/// when the number alone names more than one.
struct SettledNaming {
    std::optional<SettledDocument> document;
    bool several = false;
};
/// A line keeps the document that it settles by its kind, side and id, while that document still bears the line's
/// number; a line without one, or whose number was changed, is found by its number and, where it has one, its
/// variable symbol, and without a symbol the number must name one document only.
SettledNaming namingOf(const Database& firm, const Record& line);
std::optional<SettledDocument> settledDocument(const Database& firm, const Record& line);
/// Gives the set-off lines of `header` that `lines` holds pending the identity of the document that each settles.
/// Why one cannot stand, or empty.
QString keepSettledDocuments(const Cursor& header, Cursor& lines);

/// What a set-off's lines settle of receivables and of payables.
std::pair<Decimal, Decimal> setOffSides(const Database& firm, const Rows& lines);

/// Why a set-off's lines cannot stand: a line that names no receivable or payable, or receivables settled against
/// payables of another amount; empty when they can. A set-off without lines keeps its typed amount.
QString setOffFault(const Cursor& header, const Cursor& lines);

} // namespace zepir::sibling
