#pragma once

#include "platform/table/cursor.h"

#include <QString>

#include <optional>

namespace zepir::sibling {

/// What an invoice's header and lines say for the checks of its save.
struct InvoiceFacts {
    /// Issued, not received.
    bool issued = true;
    /// A tax document: issued by a VAT payer and not an advance.
    bool taxDocument = false;
    qint64 lines = 0;
};

/// What the checks need of the current document of `header`; nothing when it is no invoice.
std::optional<InvoiceFacts> invoiceFacts(const Cursor& header, const Cursor& lines);

/// Why the invoice may not be stored, or empty. A tax document of more than 10 000 Kč is no simplified one and
/// must name its buyer.
QString invoiceRefusal(const Record& invoice, const InvoiceFacts& facts);

/// The question to ask before an invoice without lines or without partner is stored, or empty.
QString invoiceQuestion(const Record& invoice, const InvoiceFacts& facts);

} // namespace zepir::sibling
