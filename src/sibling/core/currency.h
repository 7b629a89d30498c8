#pragma once

#include "platform/core/decimal.h"

#include <QString>

#include <functional>

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// What `own` paid of a document kept in another currency, of `castka` in it and `kcs` in the firm's, settles of it
/// in the firm's currency: its share of the document's own crowns, all of them once it is paid whole.
Decimal settledInFirmsCurrency(const Decimal& own, const Decimal& castka, const Decimal& kcs);

/// Tells the user something that does not stop the conversion: a text and its title.
using Inform = std::function<void(const QString& text, const QString& title)>;

/// Converts amounts by the firm's exchange-rate list, whose rates are per `mnozstvi` units of a currency, between a
/// currency, the accounting currency and the euro. With `fromList` the rate or euro coefficient comes from the list
/// rather than from the caller. A currency missing from the list, or listed without its quantity, is reported and
/// counted as a quantity of 1.
class CurrencyConversion {
public:
    CurrencyConversion(const Database& firm, QString accountingCurrency, Inform inform);

    Decimal castka_cizi_kc(Decimal amount, const QString& currency, Decimal rate, bool fromList, int places = 2) const;
    /// A rate of 0 stops it with 0.
    Decimal castka_kc_cizi(Decimal amount, const QString& currency, Decimal rate, bool fromList, int places = 2) const;
    Decimal castka_cizi_euro(Decimal amount, const QString& currency, Decimal coefficient, bool fromList) const;
    /// A coefficient of 0 is taken from the accounting currency's row.
    Decimal castka_kc_euro(Decimal amount, Decimal coefficient) const;
    /// "1 EUR = 25,125 CZK", or "" without a rate.
    QString pouzkurz(const QString& currency, Decimal rate) const;

private:
    struct Listed {
        Decimal rate;
        Decimal quantity;
    };
    /// The rate (or coefficient) and quantity to convert by.
    Listed lookUp(const QString& currency, Decimal rate, bool fromList, bool euro) const;

    const Database& firm_;
    QString accounting_;
    Inform inform_;
};

} // namespace zepir::sibling
