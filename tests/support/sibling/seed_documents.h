#pragma once

#include "support/sibling/seed.h"

namespace zepir {

/// A document of each evidence with its lines, a receipt and an issue of stock, branches, a card that keeps
/// batches, and two VAT returns: the first quarter's locked, listing one invoice, the second's open.
void fillDocumentSeed(Database database, Bookkeeping kind);

/// Prices the lines of every issued invoice and sums its header from them, as the invoice form's save does.
void sumSeededInvoices(Database database);

/// The number of the invoice that the locked return lists.
inline constexpr char kLockedInvoice[] = "250090";

} // namespace zepir
