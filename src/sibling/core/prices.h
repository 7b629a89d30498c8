#pragma once

#include "platform/core/decimal.h"
#include "platform/table/record.h"
#include "tables/skl1.h"
#include "tables/sklkarta.h"

#include <QDate>
#include <QString>

#include <functional>

namespace zepir {
class Database;
}

namespace zepir::sibling {

// Prices of a stock card by its price group: 0 the stock price, 1 to 6 the sale prices, any other 0. A group is
// looked up in the price groups by its number written without blanks; one that is not listed includes no VAT and
// allows discounts.

/// Of an older card: `cena`, `prod_1` to `prod_6`. `DejCurCenu` is the same.
Decimal DejCenu(const RecordOf<SKL1>& card, int group);
/// Of a card: `cenapj0` to `cenapj6`; with `calcdph`, for a group whose prices include VAT, the price with VAT.
Decimal DejCenuN(const Database& firm, const RecordOf<SKLKARTA>& card, int group, bool calcdph = false);
/// The group's price; `typ` 1 converts it by VAT: `poradi` 1 asks for the price without VAT, another with it.
Decimal DejCCenu(const Database& firm, const RecordOf<SKL1>& card, int typ, int poradi, int desmist, int group);
Decimal DejCCenuN(const Database& firm, const RecordOf<SKLKARTA>& card, int typ, int poradi, int desmist, int group);
/// With or without VAT (`sdph`), in the home or the card's currency (`cm`), rounded to `desmist` places.
Decimal DejCCenuPN(const RecordOf<SKLKARTA>& card, bool sdph, bool cm, int desmist, int group);
/// Price group 1 with or without VAT, at home or in the card's currency.
Decimal DejCCenuCe(const RecordOf<SKLKARTA>& card, bool sdph, bool cm, int desmist);

/// Whom and what a customer's price is asked for.
struct PriceRequest {
    bool sdph = false;
    bool cm = false;
    int desmist = 2;
    int group = 1;
    QString ico;      ///< the customer
    QString skuzbo;   ///< the goods group
    QString grupa;    ///< the customer group
    QString sklad;    ///< the warehouse
    QString oznaceni; ///< the item code that promotions name
    Decimal mnozstvi; ///< the quantity that discount rules test
    QDate datum;      ///< empty: the working date
};

/// The customer's price and how it came about.
struct CustomerPrice {
    Decimal CenaBezDPH;
    Decimal CenaSDPH;
    QString ckodslevy; ///< the promotion's code, or the discount rule's name and counter
    Decimal nProcento;
    QString nCenSkupMod; ///< the price group used
    Decimal price;       ///< the one asked for
};

/// What decides a customer's price besides the card: the firm's switches and the customer's own price group.
struct PricingRules {
    bool lZibSklAC = false;
    bool lZibSklPrisl = false;
    QDate workingDate;
    std::function<QString(const QString& ico, const QString& skuzbo, const QString& grupa, QDate day)> customerGroup;
    /// Converts a home price into the card's currency at the card's rate.
    std::function<Decimal(Decimal amount, const QString& currency, Decimal rate)> toCurrency;
};

/// The customer's price after a promotion or a discount rule.
CustomerPrice customerPrice(const Database& firm, const RecordOf<SKLKARTA>& card, const PriceRequest& request,
                            const PricingRules& rules);
/// `customerPrice` by the open firm's rules, left as public values for the report as well.
Decimal DejCCenuPN2(const RecordOf<SKLKARTA>& card, const PriceRequest& request);

/// Whose cards a stock value adds up.
enum class StockScope { Card, Warehouse, WarehouseAndGroup, All };

/// Quantity and value of older cards at the start of the period `from`, and the value now.
Decimal zakpocet(const Database& firm, const RecordOf<SKL1>& card, QDate from);
Decimal zakcena(const Database& firm, const RecordOf<SKL1>& card, QDate from, StockScope scope = StockScope::Card);
Decimal skcena(const Database& firm, const RecordOf<SKL1>& card, StockScope scope);
/// The same of cards.
Decimal zakpocetn(const Database& firm, const RecordOf<SKLKARTA>& card, QDate from);
Decimal zakcenan(const Database& firm, const RecordOf<SKLKARTA>& card, QDate from, StockScope scope = StockScope::Card);
Decimal skcenan(const Database& firm, const RecordOf<SKLKARTA>& card, StockScope scope);

} // namespace zepir::sibling
