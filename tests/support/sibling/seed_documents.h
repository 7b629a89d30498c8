#pragma once

#include "support/sibling/seed.h"

namespace zepir {

/// A document of each evidence with its lines, a receipt and an issue of stock, branches, a card that keeps
/// batches, and two VAT returns: the first quarter's locked, listing one invoice, the second's open.
void fillDocumentSeed(Database database, Bookkeeping kind);

/// Fills the lines of every document whose save fills them, an invoice line priced, and sums its header from them, as
/// the save of its form does.
void sumSeededDocuments(Database database);
/// The cash desks' and bank accounts' totals of the seeded documents on them.
void countSeededBalances(Database database);

/// The number of the invoice that the locked return lists.
inline constexpr char kLockedInvoice[] = "250090";

} // namespace zepir
