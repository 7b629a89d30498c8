#pragma once

#include "platform/core/decimal.h"

#include <QString>

namespace zepir::sibling {

// Helpers that invoice, stock and cash document templates call while they print. They read the report's tables at
// their rows in hand ("fak" the invoice, "poh1dz" its deducted advances, "poh1z" its delivery notes, "sklpoh",
// "cisico" and "CisIcoK" the recipient's contact) and move none of them.

/// The sum of one column of the advances deducted on the invoice in hand: "zakladosv", "zaklad0", "zaklad1",
/// "zaklad2", "dan1" or "dan2".
Decimal advanceSum(const QString& column);

/// The lines of orders (at least two) and delivery notes of the invoice in hand, delivery notes first; `kind` 1 only
/// orders, 2 only delivery notes.
QString ZobrazPrilohy(const QString& rowsAlias, int kind = 0);

/// The contact line of the stock document's recipient, or an empty text.
QString DejKontakt();

/// Whether tax is worked out for documents of this VAT code.
bool PocDan(const QString& code, bool isAdvance = false);
/// Whether the invoice in hand prints without the VAT breakdown.
bool TiskBezRozpisu();

/// The data of a bar code of `kind`: 1 the whole text, 9 the 7 data digits of an EAN-8, 10 the 12 of an EAN-13; any
/// other kind, or a text that such a code cannot hold, gives an empty text.
QString CarKod(const QString& text, int kind);

/// The parameter text of the report's bar code object for `code`; the type "EAN13", "UPCA", "CODE39" or empty,
/// which guesses from the length.
QString dejEanPara(const QString& code, const QString& type = {});

/// What one invoice row amounts to, in crowns for export or else in the invoice's currency.
Decimal dejKcRad(bool isExport, Decimal coefficient, Decimal rate, Decimal units, Decimal invoiceCrowns,
                 Decimal rowTotal, Decimal quantity, Decimal unitCrowns, Decimal unitForeign);

void registerDocumentFunctions();

} // namespace zepir::sibling
