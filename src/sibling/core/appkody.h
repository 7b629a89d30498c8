#pragma once

#include "framework/ui/kody/zibkody.h"
#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "platform/core/value.h"

#include <QDate>
#include <QString>

class QWidget;

namespace zepir {
class Database;
}

namespace zepir::sibling {

/// The rate of `currency` declared last on or before `day`, of kind 1 foreign exchange, 2 cash purchase, 3 cash sale or
/// 4 customs; 1 for the home currency, 0 when none is declared.
Decimal exchangeRate(const Database& firm, const QString& currency, QDate day, int kind,
                     const QString& homeCurrency = "CZK");

/// The customer's own price group, or "" when it has none.
QString customerPriceGroup(const Database& firm, const QString& customer);

/// The next number of a document series: its prefix and the number after the last one, padded to the series' length.
/// With `confirm` the series moves on to it; without, the number is only proposed.
/// With `table`, the number passes by those that the table's documents of the series hold already.
Result<QString> nextDocumentNumber(const Database& firm, const QString& series, bool confirm,
                                   const QString& table = {});

/// The sibling products' code object `oApp.oAppKody`.
class appkody : public zibkody {
public:
    /// The rate in per cent of a rate identifier in force on the day.
    Decimal dejdansaz(const QString& identifier, QDate day) const;
    /// The rates in force on the day, as text with a point; the second reduced one "0" where it does not apply.
    QString cDejSazbuZakladni(QDate day) const;
    QString cDejSazbuSnizenou(QDate day) const;
    QString cDejSazbuZvlastni(QDate day) const;

    Decimal dejkurz(const QString& currency, QDate day, int kind) const;
    /// The goods and customer groups and the day choose nothing yet: a customer has one price group.
    QString dejcensku(const QString& customer, const QString& goodsGroup, const QString& customerGroup,
                      QDate day) const;
    /// A failure is told to the user, and gives "".
    /// `table` is the documents' table, which the number passes by what its documents of the series hold.
    QString DejDoklad(const QString& series, const QString& key, bool confirm, const QString& filter,
                      const QString& table = {}) const;

    /// Shows the form's controls of the second reduced rate, those with the property "ldph3", where that rate applies.
    void vysvit_dph3(QWidget& form, QDate day) const;
    Decimal Zaokrouhli(Decimal amount) const;

    // Conversions by the exchange-rate list into the accounting currency (`UcetniMena`) and the euro; what they miss
    // is told to the user.
    Decimal castka_cizi_kc(Decimal amount, const QString& currency, Decimal rate, bool fromList, int places = 2) const;
    Decimal castka_kc_cizi(Decimal amount, const QString& currency, Decimal rate, bool fromList, int places = 2) const;
    Decimal castka_cizi_euro(Decimal amount, const QString& currency, Decimal coefficient, bool fromList) const;
    Decimal castka_kc_euro(Decimal amount, Decimal coefficient = 0) const;
    QString pouzkurz(const QString& currency, Decimal rate = 0) const;

    // Income tax, by the rules of a year; the two-rate rules of natural persons leave their limit and rates below.
    Value danfyzo(Decimal base, const QString& year = "9999", bool rateWanted = false);
    Decimal danmes(Decimal base, const QString& year = "9999") const;
    Value danprav(Decimal base, const QString& year = "9999", bool rateWanted = false) const;
    Decimal lnRes1;
    Decimal lnRes2;
    Decimal lnRes3;
};

} // namespace zepir::sibling
