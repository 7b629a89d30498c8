#pragma once

#include "platform/core/error.h"
#include "platform/table/record.h"

#include <QString>

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// How a document's number came to its box.
enum class NumberSource {
    Counter, ///< empty, or the series' proposal: the save draws it from the counter
    Typed,   ///< typed by hand: kept, and refused if the series has it already
};

/// Numbers the document `header` of its series (`druh`) inside the open transaction of its save: a number from the
/// counter moves `CISDOKL.poslcis` past it, skipping numbers that the series already holds, so that no two documents
/// of one series get one number, from one station or two. An empty variable symbol of a receivable or payable becomes
/// the number's digits.
/// Fails with a Czech text for a duplicate typed by hand, a missing or exhausted series.
Status numberDocument(const Database& firm, Record& header, NumberSource source);

/// The variable symbol that a number gives: its digits, at most ten.
QString variableSymbolOf(const QString& number);

} // namespace zepir::sibling
