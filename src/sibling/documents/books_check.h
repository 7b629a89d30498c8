#pragma once

#include "platform/table/database.h"

#include <QStringList>

#include <set>

namespace zepir::sibling {

/// What disagrees in a sibling firm's books, one line for each account, desk, bank account, card or column, with the
/// two figures and their difference; none when the books agree with their documents. Only what is posted is held
/// against the journal, so that a firm of unposted documents agrees as well as one posted whole.
/// - Double entry: each account's fields in the accounts file are what the journal's lines post in their period, and
///   the journal's debits are its credits, in all and in each document; each control account of receivables and
///   payables holds what the posted ones owe less what posted payments and set-offs paid them; each desk's and bank
///   account's ledger account moves as its posted documents; the stock account holds the posted receipts less the
///   posted issues; the archive journal holds only postings of documents, each of what its document holds, and its
///   debits are its credits. A receipt posted on a payables account is a debt there until a posted invoice names it, or
///   it the invoice; then the invoice is the debt. A line of a cash document, statement or internal document that pays
///   no document posts to no account of receivables or payables.
/// - Both kinds: a receivable's or payable's amount paid is what the lines of payments and set-offs pay it, and lies
///   between nothing and its total; a cash document's line that pays none bears the variable symbol of no document
///   of the kinds that its side pays; each line that names a document names a live one, of the kind and side that it
///   pays and, for an invoice or advance, of its currency; each card's stock is its opening stock and its movements; a
///   desk holds its documents, in crowns and in its currency, and a bank account its statements; no card stands below
///   zero or below what its movements took out; a card keeps, stock that no movement brought at its own price, by the
///   firm's valuation: at first in, first out the cost of the newest receipts that its stock holds, at average prices
///   its stock at its price, to the rounding of the price and the lines, and at fixed prices each issue costs its
///   price.
/// - Tax records: each money journal entry and line that names a receivable or payable names a live one of its kind;
///   each column's totals are what the money journal's lines give, each expected entry has realised what
///   the posted payments and set-offs paid its document, each money document is the sum of its lines, and each
///   posted cash document and statement moves its money journal entry by all that it moves.
QStringList booksFaults(const Database& firm);

/// What a save asks the books check of: the document that it writes, by its table and id, and the journal entries
/// that the document posted and posts.
struct BooksScope {
    QString table;
    int id = 0;
    std::set<int> entries;
};
/// The same questions, asked inside a save's transaction of what the document in `scope` adds to the books: its
/// lines and what they pay, its journal entries, and what the documents that it touches owe on their accounts, each
/// account held to what they add to it; the balances of desks, bank accounts and cards, the accounts file, the
/// columns' totals, the realisations and the archive, which their own saves keep over the whole firm, only after.
/// Asked before and after the save writes, it names what the save changes.
QStringList booksFaults(const Database& firm, const BooksScope& scope);

} // namespace zepir::sibling
