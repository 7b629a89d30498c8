#pragma once

#include "platform/core/decimal.h"
#include "platform/table/cursor.h"

#include <QString>

namespace zepir::sibling {

/// Whether the lines of the paying document `header` are kept in its own currency rather than the firm's: those of a
/// cash document of a desk in another currency.
bool linesInOwnCurrency(const Record& header);
/// What `amount` of a line of `header` makes in the firm's currency, at the document's rate where its lines are in
/// its own.
Decimal inFirmsCurrency(const Record& header, const Decimal& amount);

/// The account of the desk or bank account that a payment of side `pv` of the document moves: the desk's or
/// account's own, else that of the document's series, on the side where its series keeps the money.
QString moneyAccount(const Database& firm, const Record& header, const QString& pv);

/// Pairs the current line of the document `header` with a document that it pays, a row of the result set `nalezy`:
/// its kind and id, what it still wants in the currency that the line is kept in (or the part typed), the accounts of
/// its receivable or payable and of the desk or bank account, by the paid document's side, and its partner, cost
/// centre and activity where the line has none.
void payDocument(Cursor& lines, const Record& chosen, const Record& header);

/// What a bank statement moves on its account, incoming and outgoing.
struct BankMoves {
    Decimal in, out;
};
/// A line is outgoing when it credits the account or leaves its credit side empty, incoming when it debits it or
/// leaves its debit side empty, otherwise of the side of its money
/// journal's column, and else of the statement's side, incoming without one; a statement without lines moves its total
/// by its side.
BankMoves bankMoves(const Database& firm, const Record& statement, const Rows& lines);
/// The table of the lines of `statement`, a row of `table`, the statements or their archive: marking a statement old
/// moves its header alone, so an archived one keeps its lines among the live ones, unless it came with its own.
QString statementLinesTable(const Database& firm, const QString& table, const Record& statement);

} // namespace zepir::sibling
