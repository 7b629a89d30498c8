#pragma once

#include "platform/table/database.h"
#include "tables/lableky.h"
#include "tables/labucty.h"
#include "tables/labvyk.h"

#include <QStringList>

namespace zepir {

using Label = RecordOf<LABUCTY>;
using LabelProcedure = RecordOf<LABVYK>;
using LabelItem = RecordOf<LABLEKY>;

/// A label state that takes no more lines: handed over and written to the account.
inline constexpr char kHandedOver[] = "X";
bool isHandedOver(const Label& label);

/// The next label number that no label has; nothing when the user has been told why there is none.
std::optional<QString> dejcisstit(const Database& database);

/// Kč for a point of the insurer, the user's own rates first; 0 for an unknown insurer.
Decimal dejsazbu(const Database& database, const QString& insurer);

/// Prices a procedure line of a label for the header's insurer: points, material and, by the variant, the price, all
/// for the whole count. Without a variant the price stays as typed, as the price of the whole count.
void priceProcedure(const Database& database, LabelProcedure& line, const QString& insurer);

/// Prices an item line. Dental products take their calculations from the lists, unless the user typed others for the
/// same code; typed calculations, and those of other groups, are scaled when the quantity has changed from
/// `oldQuantity`. `newCode` says that the line names another product than its calculations were made for.
void priceItem(const Database& database, LabelItem& line, const QString& insurer, const QString& laborator,
               Decimal oldQuantity, bool newCode = false);

/// The information that a drug's category deserves, or nothing.
QString drugCategoryNote(const Database& database, const QString& kod);

/// What is wrong with a procedure's localisation on a label, each fault in its own words; empty when it is right.
QStringList procedureLocalisationFaults(const Database& database, const QString& kod, const QString& lokalita);
/// The same for an item of the group `ltyp`.
QStringList itemLocalisationFaults(const Database& database, const QString& ltyp, const QString& kod,
                                   const QString& lokalita);

/// The costing of a label at a rate per point.
struct LabelCosting {
    Decimal nCenBod;
    Decimal nSumBody;
    Decimal nSumPma;
    Decimal nSumKc;
    Decimal nSumVykDopl;
    Decimal nSumCena;
    Decimal nSumKal;
    Decimal nSumKao;
    Decimal nSumLekDopl;
    /// A word on each procedure line whose typed price lies below what its insurer pays, which the costs take instead.
    QStringList belowInsurer;

    Decimal insurersProcedures() const { return nSumBody * nCenBod + nSumPma; }
};
/// The lines are those of one label, as they stand in the window or in the table.
LabelCosting costingOf(const RowsOf<LABVYK>& procedures, const RowsOf<LABLEKY>& items, Decimal rate);

/// What the variant of a procedure line says: its price list's name for it, or how the price was set.
/// `priceListEntry` is the code's row of the practice price list, if it has one.
QString variantName(const std::optional<Record>& priceListEntry, const QString& varianta);

/// What the patient owes for a procedure line above what the insurer pays; nothing when the price is lower.
std::optional<Decimal> procedureSurcharge(const LabelProcedure& line, Decimal rate);
/// The same for an item line; nothing unless its calculations exceed the reimbursement.
std::optional<Decimal> itemSurcharge(const LabelItem& line);

} // namespace zepir
