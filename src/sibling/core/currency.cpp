#include "sibling/core/currency.h"

#include "platform/table/database.h"
#include "tables/kurzy.h"

namespace zepir::sibling {
namespace {

constexpr char kListTitle[] = "Kurzovní lístek";

std::optional<RecordOf<KURZY>> rowOf(const Database& firm, const QString& currency)
{
    return firm.find(KURZY::mena, currency.trimmed());
}

} // namespace

Decimal settledInFirmsCurrency(const Decimal& own, const Decimal& castka, const Decimal& kcs)
{
    if (own == castka)
        return kcs;
    return castka.isZero() ? Decimal() : (own * kcs / castka).rounded(2);
}

CurrencyConversion::CurrencyConversion(const Database& firm, QString accountingCurrency, Inform inform)
    : firm_(firm), accounting_(std::move(accountingCurrency)), inform_(std::move(inform))
{
}

CurrencyConversion::Listed CurrencyConversion::lookUp(const QString& currency, Decimal rate, bool fromList,
                                                      bool euro) const
{
    const QString code = currency.trimmed();
    const auto row = rowOf(firm_, code);
    if (!row) {
        inform_("Měna " + code + " není uvedena v Kurzovním lístku.", kListTitle);
        return {rate, 1};
    }
    if (fromList)
        rate = (*row)[euro ? KURZY::euro : KURZY::devizy];
    Decimal quantity = (*row)[KURZY::mnozstvi];
    if (quantity.isZero()) {
        inform_("U " + code + " není uvedeno v Kurzovním lístku přepočítací množství. Při výpočtu se bude uvažovat 1.",
                kListTitle);
        quantity = 1;
    }
    return {rate, quantity};
}

Decimal CurrencyConversion::castka_cizi_kc(Decimal amount, const QString& currency, Decimal rate, bool fromList,
                                           int places) const
{
    if (amount.isZero())
        return 0;
    const Listed by = lookUp(currency, rate, fromList, false);
    return (amount * by.rate / by.quantity).rounded(places);
}

Decimal CurrencyConversion::castka_kc_cizi(Decimal amount, const QString& currency, Decimal rate, bool fromList,
                                           int places) const
{
    if (amount.isZero())
        return 0;
    const Listed by = lookUp(currency, rate, fromList, false);
    if (by.rate.isZero()) {
        inform_("Nezadali jste kurz. Výpočet není možno provést.", "Přepočet na cizí měnu");
        return 0;
    }
    return (amount / by.rate * by.quantity).rounded(places);
}

Decimal CurrencyConversion::castka_cizi_euro(Decimal amount, const QString& currency, Decimal coefficient,
                                             bool fromList) const
{
    if (amount.isZero())
        return 0;
    const Listed by = lookUp(currency, coefficient, fromList, true);
    return (amount * by.rate / by.quantity).rounded(2);
}

Decimal CurrencyConversion::castka_kc_euro(Decimal amount, Decimal coefficient) const
{
    if (amount.isZero())
        return 0;
    if (coefficient.isZero()) {
        if (const auto row = rowOf(firm_, accounting_)) {
            coefficient = (*row)[KURZY::euro];
            if (coefficient.isZero()) {
                inform_("U " + accounting_ +
                            " není v Kurzovním lístku uveden přepočet na EURO. Při výpočtu se bude uvažovat 1.",
                        kListTitle);
                coefficient = 1;
            }
        } else {
            inform_("Měna " + accounting_ + "  není uvedena v Kurzovním lístku.", kListTitle);
        }
    }
    return (amount * coefficient).rounded(2);
}

QString CurrencyConversion::pouzkurz(const QString& currency, Decimal rate) const
{
    const QString code = currency.trimmed();
    Decimal quantity = 1;
    if (const auto row = rowOf(firm_, code)) {
        if (rate.isZero())
            rate = (*row)[KURZY::devizy];
        if (!(*row)[KURZY::mnozstvi].isZero())
            quantity = (*row)[KURZY::mnozstvi];
    }
    if (rate.isZero())
        return {};
    return quantity.toString(0) + " " + code + " = " + rate.toCzech(3) + " " + accounting_;
}

} // namespace zepir::sibling
