#pragma once

#include "platform/core/error.h"
#include "platform/expr/expr.h"
#include "platform/table/cursor.h"

#include <vector>

namespace zepir::sibling {

/// Public values that the invoice print reads: the layout (1 compact, 2 basic, 3 with VAT per line, 4 narrow), whether
/// equal lines are merged, home-currency amounts beside foreign ones, the sum of units, the weight, and the footers
/// `cZibFakSpo1` to `cZibFakSpo5`.
inline constexpr char kLayout[] = "nZibTiskFakt";

/// Prepares the print of the invoices of `lcsou` ("POH3" for advance invoices) with their lines in `lcsour` that meet
/// `lpodm`: the summary by VAT rate with its captions worded, the footers, what each invoice prints, and merged lines
/// when asked for. The tables come back under the names that it publishes on `oApp.oPub` (`lcSouTab1` to `lcSouTab7`,
/// `lcSouTab99`, `lcPata`, `lcFakK`, `lcRadkyK`), with the header as "Fak" and the lines as "Radky" unless `given`
/// holds cursors of those aliases, which it reads without moving. Other tables come from the open firm.
std::vector<Cursor> PripravTiskFa(const QString& lcsou, const QString& lcsour, const Expr& lpodm,
                                  const std::vector<const Cursor*>& given = {});

/// Registers the preparation `PripravTiskFa HEADER LINES`, which takes the request's condition.
void registerInvoicePreparation();

} // namespace zepir::sibling
