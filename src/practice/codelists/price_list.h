#pragma once

#include "platform/table/cursor.h"

namespace zepir {

enum class SheetFormat;

// The bulk work on the price list `CENIKVYK`. A variant is one of its three prices, 1 to 3. Changes go into the
// cursor's buffer.

/// To what new prices are rounded.
enum class PriceRounding { Tens = 1, Crowns = 2, Tenths = 3 };

Decimal priceByTime(Decimal ratePerMinute, Decimal minutes, Decimal material, PriceRounding rounding);

/// Computes all three prices of the rows that the cursor shows anew.
void reprice(const Cursor& priceList, Decimal ratePerMinute, PriceRounding rounding);

/// A row of a spreadsheet of prices.
struct SheetPrice {
    QString kod;
    QString kodvyk;
    QString naz;
    Decimal cena;

    bool operator==(const SheetPrice&) const = default;
};

/// The rows under the heading that have a code. Codes of digits get back the leading zeros that a spreadsheet drops.
Result<std::vector<SheetPrice>> readPrices(const QString& path);

/// Sets one price of the rows with these codes, whatever the filter, and adds the rows that are missing.
void importPrices(Cursor& priceList, const std::vector<SheetPrice>& prices, int variant);

/// Writes the rows that the cursor shows, ascending in its order.
Status exportPrices(const Cursor& priceList, int variant, SheetFormat format, const QString& path);

} // namespace zepir
