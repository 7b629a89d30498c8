#pragma once

#include "platform/core/value.h"
#include "platform/expr/expr.h"

#include <QString>

#include <optional>

namespace zepir {
class Cursor;
}

namespace zepir::sibling {

// Helpers that invoice, stock and cash document templates call while they print. They read the report's tables at
// their rows in hand ("fak" the invoice, "poh1dz" its deducted advances, "poh1z" its delivery notes, "sklpoh",
// "cisico" and "CisIcoK" the recipient's contact) and move none of them. Unlike the language's own functions, four of
// them leave public values for the template's later expressions, as these templates expect: `ZahText`, `SpoText`,
// `DDText`, `SumProdejCena`, `zapisobjednavku` and `ExtractFile`; and two narrow a table of the report for the bands
// that follow: `NastavUpDz` and `UvolniDz`.
//
// A collection among the public values (`oMeny`, `oZibFakPat`, `oZibZahPat`) is its keys in order, separated by
// commas, under its own name, and each item under the collection's name, a point and the key.

/// The sum of one column of the advances deducted on the invoice in hand: "zakladosv", "zaklad0", "zaklad1",
/// "zaklad2", "dan1" or "dan2".
Decimal advanceSum(const QString& column);

/// The value of `expression` ("RECNO()" its record number) on the `row`-th row (0 counts as 1) of the group of `alias`
/// that starts at `key` in `tag`, or with `locate` at the first row that meets `condition`, and goes on while it holds;
/// an empty text when the group is shorter.
Value GoDZ(int row, const QString& expression, const std::optional<Value>& key, const QString& condition,
           const QString& alias, const QString& tag, bool locate);

/// From now on the report shows only the rows of `alias` that meet `condition`, which may read the other tables at
/// their rows in hand ("ID_HLAVA=FAK.ID"), and stands on the first of them. False outside a report, for a table that it
/// does not read, or for a condition that is no expression.
bool NastavUpDz(const QString& condition = "ID_HLAVA=FAK.ID", const QString& alias = "poh1dz");
/// Shows every row of `alias` again, and stands on the first.
bool UvolniDz(const QString& alias = "poh1dz");

/// The text (`kind` 1) or the sum of the `line`-th distinct text of the report's posting lines; empty beyond them.
Value SumPrehled(int line, int kind);
/// The whole summary of the posting lines into public values: lines 1 to 20, and 21 to 23 their total, the documents'
/// total and the difference.
void SumPrehled2(const Cursor& lines);

/// The lines of orders (at least two) and delivery notes of the invoice in hand, delivery notes first; `kind` 1 only
/// orders, 2 only delivery notes.
QString ZobrazPrilohy(const QString& rowsAlias, int kind = 0);

/// The contact line of the stock document's recipient, or an empty text.
QString DejKontakt();

/// Whether tax is worked out for documents of this VAT code.
bool PocDan(const QString& code, bool isAdvance = false);
/// Whether the invoice in hand prints without the VAT breakdown.
bool TiskBezRozpisu();

/// Set `cZibZahlavi` to the header text (`cZibFakZah`, abroad `cZibZahZah`) and `cZibPata` to the footer text
/// (`cZibFakSpo`, `cZibZahSpo`) that the caller set for documents by the customer's country; only an empty code or
/// exactly "CZ" is domestic. The template prints the public value, as it does after `DDText`.
void ZahText(const QString& country);
void SpoText(const QString& country);

/// The keys of a collection in order; an item of it, or nothing; a new key at its end, or a new item of a key.
QStringList collectionKeys(const QString& collection);
std::optional<Value> collectionItem(const QString& collection, const QString& key);
void addToCollection(const QString& collection, const QString& key, const Value& item);

/// Sets `cZibDD` to the clause of the VAT code (`oZibFakPat` at home, `oZibZahPat` abroad, keyed by the code in two
/// characters) and `cZibDDZZ` to the general clause, under "ZZ"; a missing one is an empty text.
void DDText(const QString& country, const QString& code);

/// Adds the amounts to the currency's slot `n` (`cMena<n>`, `nCenaO<n>`, `nCenaV<n>`), its position among the keys of
/// `oMeny`, where a new code takes the next one; a sixth currency and any after it are kept but not summed. Each
/// rendering of a report starts again from the slots that it found, so a preview and a print sum the same.
void SumProdejCena(const QString& currency, Decimal priceO, Decimal priceV);

/// Copies a file of the program folder to a temporary one, given also in `lcTempTarget`: into `lcBitmapFolder` when
/// that names a folder. Empty when it could not, or for a name that leaves the program folder.
QString ExtractFile(const QString& name);

/// The data of a bar code of `kind`: 1 the whole text, 9 the 7 data digits of an EAN-8, 10 the 12 of an EAN-13; any
/// other kind, or a text that such a code cannot hold, gives an empty text. The report draws the code itself, so the
/// text needs no translation for a bar-code font.
QString CarKod(const QString& text, int kind);

/// The parameter text of the report's bar code object for `code`; the type "EAN13", "UPCA", "CODE39" or empty,
/// which guesses from the length.
/// The serial numbers ("sn") or batches ("sarze") of the goods of that code that the issue slip gave out, distinct
/// and in their order; empty for any other field.
QString VydejkaUdaj(const QString& vydejka, const QString& material, const QString& field);
/// The invoice's QR payment code to the account of that IBAN; empty without one.
QString QrPlatba(const QString& iban, const Decimal& amount, const QString& currency, const QString& symbol,
                 const QDate& due);
QString dejEanPara(const QString& code, const QString& type = {});

/// What one invoice row amounts to, in crowns for export or else in the invoice's currency.
Decimal dejKcRad(bool isExport, Decimal coefficient, Decimal rate, Decimal units, Decimal invoiceCrowns,
                 Decimal rowTotal, Decimal quantity, Decimal unitCrowns, Decimal unitForeign);

/// Sets `CenSkupUsed1` to `CenSkupUsed6` to whether each price group is in use.
void CenSkupUsed(const Cursor& groups);

/// A table "VarUcely" of the purposes and variable symbols of each cash or bank document that meets `condition`,
/// published with the print type 2 in `lnTiskTyp`.
Cursor PripravTiskPokDok(const Cursor& headers, const Cursor& lines, const Expr& condition);

void registerDocumentFunctions();
/// The preparations `SumPrehled2`, `CenSkupUsed` and `PripravTiskPokDok HEADERS [LINES]`.
void registerDocumentPreparations();

} // namespace zepir::sibling
