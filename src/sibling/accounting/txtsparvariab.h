#pragma once

#include "platform/expr/expr.h"

#include <QString>

#include <optional>

namespace zepir {
class Cursor;
class zibfrm;
class zibtxt;
} // namespace zepir

namespace zepir::sibling {

/// The variable-symbol box of a payment line. Left, it looks for the unpaid documents with the line's variable
/// symbol among the evidences that are switched on, of the side that the document's header names. One is taken at
/// once, of several the user chooses in `frmspardokl`; the host form fills the line from the result set `nalezy`.
class txtsparvariab {
public:
    /// `box` holds the variable symbol on `form`, whose main table is `header`. The host form calls `apllostfocus`
    /// from the box's lost-focus hook, with the arguments that its lines need.
    txtsparvariab(zibtxt& box, zibfrm& form, Cursor& header);

    // The evidences searched on a receipt ("P")...
    bool fakp = false;
    bool zalp = false;
    bool ostp = false;
    bool opap = false;
    // ...and on an expense ("V").
    bool fakv = false;
    bool zalv = false;
    bool ostv = false;
    bool opav = false;
    bool jsdv = false;

    zibtxt& box() const { return box_; }

    /// True when a document has been chosen: `nalezy` of the form's session is then open on it. `invoiceFilter`
    /// narrows the invoices only; `currency`, when given, is that of the invoices and advance invoices and decides
    /// which amount of the line is tested; `lines` puts the payment line in the header's lines table, named like the
    /// header with "r" appended, rather than in the header itself.
    bool apllostfocus(const std::optional<Expr>& invoiceFilter = {}, const QString& currency = {}, bool lines = false);

    /// The result set of the last search while it is open; null otherwise.
    Cursor* nalezy() const;

private:
    /// Lets the user choose among the documents; false when he cancels.
    bool choose(qint64 count);

    zibtxt& box_;
    zibfrm& form_;
    Cursor& header_;
};

} // namespace zepir::sibling
