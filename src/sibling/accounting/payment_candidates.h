#pragma once

#include "platform/expr/expr.h"
#include "platform/table/cursor.h"

#include <QString>

#include <optional>
#include <vector>

namespace zepir::sibling {

/// An evidence of documents that a payment line pays: its side ("P" receipt, "V" expense), the kind code by which
/// the posting pairs the payment with the document, and the table that holds the documents.
struct PaidEvidence {
    QString pv;
    QString sparevid;
    QString table;
};

/// A receivable or payable is unpaid until what is paid of it reaches its total: its payment then gives it the day.
/// Every search for unpaid documents asks this.
Expr unpaidDocument();

/// Every evidence, in the order in which each side is searched.
const std::vector<PaidEvidence>& paidEvidences();

/// The shape of the result set `nalezy`: one row per unpaid document that a payment line may pay.
const TableDef& nalezyDefinition();

/// What a payment line looks for.
struct PaymentSearch {
    QString pv; ///< of the document's header
    /// A bank statement's line without a side of the header: the documents of both sides, receivables first.
    bool bothSides = false;
    QString variabil; ///< of the line
    /// The line's currency: invoices and advance invoices must be in it. Empty for none.
    QString currency;
    /// A further condition on invoices only.
    std::optional<Expr> invoiceFilter;
    /// The firm's accounting currency, which the other kinds are kept in.
    QString ucetniMena;
    /// The tables switched on; the others of the side are passed by.
    std::vector<QString> tables;
    /// A cash document's line refunds the credit notes of the other side as well.
    bool refunds = false;
};

/// The unpaid documents of `firm` with the line's variable symbol: the kinds of the header's side in their order,
/// each in the stored order of its table. A header of neither side finds nothing, unless both sides are asked for.
Cursor findPaidDocuments(const Database& firm, const PaymentSearch& search);
/// The credit note of the other side that a cash document's line of side `side` refunds: money out to the customer of
/// an issued one, or in from the supplier of a received one, which pays it below nothing. The line names it by its
/// kind, id and variable symbol, and no document of its own side by them. None when the line refunds none.
std::optional<PaidEvidence> refundedCreditNote(const Database& firm, const Record& line, const QString& side);

/// The number of a document that the search would find were it not paid whole already; empty when there is none.
QString paidWholeDocument(const Database& firm, const PaymentSearch& search);

/// Document `id` of `table` as a payment line pays it, shaped as a row of `nalezy`; none when the table is no
/// evidence that lines pay or holds no such document.
std::optional<Record> paidDocument(const Database& firm, const QString& table, int id, const QString& ucetniMena);

} // namespace zepir::sibling
