#pragma once

#include "platform/table/cursor.h"

namespace zepir::sibling {

/// Marks the documents that the lines of the current document pay, by what each line pays now less what it paid as
/// stored: their amount paid and, once they are paid whole, the day of the payment, else none. It runs inside the
/// save's transaction, so that they are marked exactly when the lines are stored.
void markPaidDocuments(const Cursor& header, const Cursor& lines);

} // namespace zepir::sibling
