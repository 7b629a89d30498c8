#include "sibling/core/prices.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/sys/text.h"
#include "platform/table/database.h"
#include "sibling/core/appkody.h"
#include "sibling/core/publics.h"
#include "sibling/core/settings.h"
#include "tables/ciscsk.h"
#include "tables/cissklac.h"
#include "tables/cissklsl.h"
#include "tables/skl2.h"
#include "tables/skl2r.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"

#include <array>

namespace zepir::sibling {
namespace {

using CardField = Field<SKLKARTA, Decimal>;

const std::array<Field<SKL1, Decimal>, 7> kOlderPrices{SKL1::cena,   SKL1::prod_1, SKL1::prod_2, SKL1::prod_3,
                                                       SKL1::prod_4, SKL1::prod_5, SKL1::prod_6};
const std::array<CardField, 7> kPrices{SKLKARTA::cenapj0, SKLKARTA::cenapj1, SKLKARTA::cenapj2, SKLKARTA::cenapj3,
                                       SKLKARTA::cenapj4, SKLKARTA::cenapj5, SKLKARTA::cenapj6};
const std::array<CardField, 6> kPricesWithVat{SKLKARTA::cenapj1d, SKLKARTA::cenapj2d, SKLKARTA::cenapj3d,
                                              SKLKARTA::cenapj4d, SKLKARTA::cenapj5d, SKLKARTA::cenapj6d};
const std::array<CardField, 6> kCurrencyPrices{SKLKARTA::cenapj1c, SKLKARTA::cenapj2c, SKLKARTA::cenapj3c,
                                               SKLKARTA::cenapj4c, SKLKARTA::cenapj5c, SKLKARTA::cenapj6c};
const std::array<CardField, 6> kCurrencyPricesWithVat{SKLKARTA::cenapj1cd, SKLKARTA::cenapj2cd, SKLKARTA::cenapj3cd,
                                                      SKLKARTA::cenapj4cd, SKLKARTA::cenapj5cd, SKLKARTA::cenapj6cd};

bool isGroup(int group)
{
    return group >= 0 && group <= 6;
}

std::optional<RecordOf<CISCSK>> priceGroup(const Database& firm, const QString& key)
{
    return firm.find(CISCSK::censkup, key.trimmed());
}

bool includesVat(const Database& firm, int group)
{
    const auto row = priceGroup(firm, QString::number(group));
    return row && (*row)[CISCSK::zpetdan];
}

Decimal rateOf(const RecordOf<SKLKARTA>& card)
{
    return dph2val(card[SKLKARTA::dan]);
}

Decimal withVat(Decimal price, Decimal rate)
{
    return price * (100 + rate) / 100;
}

/// Step 3 of both forms of `DejCCenu`.
Decimal convertedByVat(const Database& firm, Decimal price, Decimal rate, int poradi, int desmist, int group)
{
    const bool inclusive = includesVat(firm, group);
    if (poradi == 1)
        return inclusive ? (price * 100 / (100 + rate)).rounded(desmist) : price;
    return inclusive ? price : withVat(price, rate).rounded(desmist);
}

DateTime noonOf(QDate day)
{
    return DateTime(day, QTime(12, 0));
}

bool within(DateTime moment, DateTime from, DateTime to)
{
    return from <= moment && moment <= to;
}

/// An empty criterion matches everything.
bool matches(const QString& criterion, const QString& value)
{
    return criterion.trimmed().isEmpty() || criterion.trimmed() == value.trimmed();
}

struct Promotion {
    Decimal price;
    Decimal percent;
    QString code;
};

std::optional<Promotion> promotionOf(const Database& firm, const RecordOf<SKLKARTA>& card, const PriceRequest& request,
                                     const PricingRules& rules, DateTime moment, Decimal listPrice)
{
    const QString item = request.oznaceni.trimmed();
    for (const auto& row : firm.rows<CISSKLAC>().inStoredOrder()) {
        const auto offer = RecordOf<CISSKLAC>(row);
        if (offer[CISSKLAC::oznaceni].trimmed() != item ||
            !within(moment, offer[CISSKLAC::termod], offer[CISSKLAC::termdo]))
            continue;
        Decimal price;
        if (!request.cm)
            price = offer[request.sdph ? CISSKLAC::cenapj0d : CISSKLAC::cenapj0];
        else if (card[SKLKARTA::mena].trimmed() == offer[CISSKLAC::mena].trimmed())
            price = offer[request.sdph ? CISSKLAC::cenapj0cd : CISSKLAC::cenapj0c];
        else if (rules.toCurrency)
            price = rules.toCurrency(offer[request.sdph ? CISSKLAC::cenapj0d : CISSKLAC::cenapj0], card[SKLKARTA::mena],
                                     card[SKLKARTA::kurz]);
        Promotion promotion;
        promotion.price = offer[CISSKLAC::cenapj0] >= 0 ? price : std::max(Decimal(), listPrice + price);
        if (!listPrice.isZero()) {
            const Decimal percent = promotion.price * 100 / listPrice - 100;
            promotion.percent = std::clamp(percent, Decimal(-9999), Decimal(99999)).rounded(1);
        }
        promotion.code = offer[CISSKLAC::kod].trimmed();
        return promotion;
    }
    return std::nullopt;
}

std::optional<RecordOf<CISSKLSL>> discountRuleOf(const Database& firm, const PriceRequest& request,
                                                 const QString& groupKey, DateTime moment)
{
    for (const auto& row : firm.rows<CISSKLSL>().orderedBy(CISSKLSL::tags::vaha, Direction::Descending)) {
        const auto rule = RecordOf<CISSKLSL>(row);
        const Decimal from = rule[CISSKLSL::mnod];
        const Decimal to = rule[CISSKLSL::mndo];
        const DateTime since = rule[CISSKLSL::termod];
        const DateTime until = rule[CISSKLSL::termdo];
        if (matches(rule[CISSKLSL::icoodb], request.ico) && matches(rule[CISSKLSL::grupa], request.grupa) &&
            matches(rule[CISSKLSL::censkup], groupKey) && matches(rule[CISSKLSL::oznaceni], request.oznaceni) &&
            matches(rule[CISSKLSL::skuzbo], request.skuzbo) && matches(rule[CISSKLSL::sklad], request.sklad) &&
            (from.isZero() || from <= request.mnozstvi) && (to.isZero() || to >= request.mnozstvi) &&
            (since.isNull() || since <= moment) && (until.isNull() || until >= moment))
            return rule;
    }
    return std::nullopt;
}

QDate dayOf(QDate day)
{
    return day;
}

QDate dayOf(const DateTime& moment)
{
    return moment.date();
}

/// The signed sum of a card's movements before the day: receipts add, issues take away.
template <class Lines, class Headers, class Day>
Decimal movedBefore(const Database& firm, Field<Lines, int> cardOf, int card, Field<Headers, Day> day,
                    Field<Lines, Decimal> amount, Field<Lines, QString> direction, QDate before)
{
    Decimal sum;
    for (const auto& line : firm.matching(cardOf, card)) {
        const auto header = firm.find(Headers::id, line[Lines::id_hlava]);
        if (!header || !(dayOf((*header)[day]) < before))
            continue;
        sum += line[direction].trimmed() == "P" ? line[amount] : -line[amount];
    }
    return sum;
}

template <class Table>
std::vector<RecordOf<Table>> cardsOf(const Database& firm, const RecordOf<Table>& card, StockScope scope,
                                     std::optional<Field<Table, QString>> goodsGroup = std::nullopt)
{
    std::vector<RecordOf<Table>> cards;
    if (scope == StockScope::Card) {
        cards.push_back(card);
        return cards;
    }
    for (const auto& row : firm.rows<Table>().inStoredOrder()) {
        const auto other = RecordOf<Table>(row);
        if (scope != StockScope::All && other[Table::sklad].trimmed() != card[Table::sklad].trimmed())
            continue;
        if (scope == StockScope::WarehouseAndGroup && goodsGroup &&
            other[*goodsGroup].trimmed() != card[*goodsGroup].trimmed())
            continue;
        cards.push_back(other);
    }
    return cards;
}

} // namespace

Decimal DejCenu(const RecordOf<SKL1>& card, int group)
{
    return isGroup(group) ? card[kOlderPrices[group]] : Decimal();
}

Decimal DejCenuN(const Database& firm, const RecordOf<SKLKARTA>& card, int group, bool calcdph)
{
    if (!isGroup(group))
        return 0;
    if (!calcdph || !includesVat(firm, group))
        return card[kPrices[group]];
    if (group == 0)
        return withVat(card[SKLKARTA::cenapj0], rateOf(card)).rounded(4);
    return card[kPricesWithVat[group - 1]];
}

Decimal DejCCenu(const Database& firm, const RecordOf<SKL1>& card, int typ, int poradi, int desmist, int group)
{
    const Decimal price = DejCenu(card, group);
    if (typ != 1)
        return price;
    return convertedByVat(firm, price, dph2val(card[SKL1::dan]), poradi, desmist, group);
}

Decimal DejCCenuN(const Database& firm, const RecordOf<SKLKARTA>& card, int typ, int poradi, int desmist, int group)
{
    const Decimal price = isGroup(group) ? card[kPrices[group]] : Decimal();
    if (typ != 1)
        return price;
    return convertedByVat(firm, price, rateOf(card), poradi, desmist, group);
}

Decimal DejCCenuPN(const RecordOf<SKLKARTA>& card, bool sdph, bool cm, int desmist, int group)
{
    if (!isGroup(group))
        return 0;
    Decimal price;
    if (group == 0) {
        price = card[SKLKARTA::cenapj0];
        if (sdph)
            price = withVat(price, rateOf(card));
        if (cm) {
            const Decimal rate = card[SKLKARTA::kurz];
            price = rate.isZero() ? Decimal() : price * card[SKLKARTA::mnmena] / rate;
        }
    } else if (cm) {
        price = card[(sdph ? kCurrencyPricesWithVat : kCurrencyPrices)[group - 1]];
    } else {
        price = sdph ? card[kPricesWithVat[group - 1]] : card[kPrices[group]];
    }
    return price.rounded(desmist);
}

Decimal DejCCenuCe(const RecordOf<SKLKARTA>& card, bool sdph, bool cm, int desmist)
{
    if (cm)
        return card[sdph ? SKLKARTA::cenapj1cd : SKLKARTA::cenapj1c].rounded(desmist);
    return card[sdph ? SKLKARTA::cenapj1d : SKLKARTA::cenapj1].rounded(desmist);
}

CustomerPrice customerPrice(const Database& firm, const RecordOf<SKLKARTA>& card, const PriceRequest& request,
                            const PricingRules& rules)
{
    const DateTime moment = noonOf(request.datum.isValid() ? request.datum : rules.workingDate);
    QString key = QString::number(request.group);
    if (!request.ico.trimmed().isEmpty() && rules.customerGroup) {
        const QString own = rules.customerGroup(request.ico, request.skuzbo, request.grupa, moment.date());
        if (!own.trimmed().isEmpty())
            key = own.trimmed();
    }
    const int group = leadingNumber(key).toInt();
    CustomerPrice result;
    result.nCenSkupMod = key;
    result.CenaBezDPH = DejCCenuPN(card, false, request.cm, 4, group);
    result.CenaSDPH = DejCCenuPN(card, true, request.cm, 4, group);

    const auto listed = priceGroup(firm, key);
    bool discounts = !(listed && (*listed)[CISCSK::zamezslevy]);
    if (discounts && rules.lZibSklAC) {
        const Decimal listPrice = request.sdph ? result.CenaSDPH : result.CenaBezDPH;
        if (const auto promotion = promotionOf(firm, card, request, rules, moment, listPrice)) {
            result.ckodslevy = promotion->code;
            result.nProcento = promotion->percent;
            result.CenaSDPH = request.sdph ? promotion->price : Decimal();
            result.CenaBezDPH = request.sdph ? Decimal() : promotion->price;
            discounts = false;
        }
    }
    if (discounts && rules.lZibSklPrisl) {
        if (const auto rule = discountRuleOf(firm, request, key, moment)) {
            result.ckodslevy = (*rule)[CISSKLSL::nazevsl].trimmed() + (*rule)[CISSKLSL::citac];
            result.nProcento = (*rule)[CISSKLSL::procento];
        }
        const Decimal factor = (100 + result.nProcento) / 100;
        result.CenaBezDPH = (result.CenaBezDPH * factor).rounded(request.desmist);
        result.CenaSDPH = (result.CenaSDPH * factor).rounded(request.desmist);
    }
    const Decimal rate = rateOf(card);
    if (result.CenaSDPH.isZero() && !result.CenaBezDPH.isZero())
        result.CenaSDPH = result.CenaBezDPH * (1 + rate / 100);
    else if (result.CenaBezDPH.isZero() && !result.CenaSDPH.isZero())
        result.CenaBezDPH = result.CenaSDPH - result.CenaSDPH * rate / (100 + rate);
    result.price = request.sdph ? result.CenaSDPH : result.CenaBezDPH;
    return result;
}

Decimal DejCCenuPN2(const RecordOf<SKLKARTA>& card, const PriceRequest& request)
{
    if (!oApp.database)
        return 0;
    const Database& firm = *oApp.database;
    const PricingRules rules{
        .lZibSklAC = fconfig.lZibSklAC(),
        .lZibSklPrisl = fconfig.lZibSklPrisl(),
        .workingDate = oApp.oMojeAplikace->dDatum(),
        .customerGroup = [](const QString& ico, const QString& goods, const QString& customers,
                            QDate day) { return appkody().dejcensku(ico, goods, customers, day); },
        .toCurrency = [](Decimal amount, const QString& currency,
                         Decimal rate) { return appkody().castka_kc_cizi(amount, currency, rate, false); },
    };
    const CustomerPrice price = customerPrice(firm, card, request, rules);
    oApp.oPub.set(publics::CenaBezDPH, price.CenaBezDPH);
    oApp.oPub.set(publics::CenaSDPH, price.CenaSDPH);
    oApp.oPub.set(publics::ckodslevy, price.ckodslevy);
    oApp.oPub.set(publics::nProcento, price.nProcento);
    oApp.oPub.set(publics::nCenSkupMod, price.nCenSkupMod);
    return price.price;
}

Decimal zakpocet(const Database& firm, const RecordOf<SKL1>& card, QDate from)
{
    return card[SKL1::pocet_poc] +
           movedBefore(firm, SKL2R::id_mat, card[SKL1::id], SKL2::datum, SKL2R::pocet, SKL2R::pv, from);
}

Decimal zakcena(const Database& firm, const RecordOf<SKL1>& card, QDate from, StockScope scope)
{
    Decimal sum;
    for (const auto& one : cardsOf(firm, card, scope))
        sum += one[SKL1::cena_poc] * one[SKL1::pocet_poc] +
               movedBefore(firm, SKL2R::id_mat, one[SKL1::id], SKL2::datum, SKL2R::kcs, SKL2R::pv, from);
    return sum;
}

Decimal skcena(const Database& firm, const RecordOf<SKL1>& card, StockScope scope)
{
    Decimal sum;
    for (const auto& one : cardsOf(firm, card, scope))
        sum += one[SKL1::pocet_sk] * one[SKL1::cena];
    return sum;
}

Decimal zakpocetn(const Database& firm, const RecordOf<SKLKARTA>& card, QDate from)
{
    return card[SKLKARTA::stavpoc] +
           movedBefore(firm, SKLPOHR::idkarta, card[SKLKARTA::id], SKLPOH::datump, SKLPOHR::pocetpj, SKLPOHR::pv, from);
}

Decimal zakcenan(const Database& firm, const RecordOf<SKLKARTA>& card, QDate from, StockScope scope)
{
    Decimal sum;
    for (const auto& one : cardsOf(firm, card, scope, std::optional(SKLKARTA::skuzbo)))
        sum += one[SKLKARTA::cenapoc] + movedBefore(firm, SKLPOHR::idkarta, one[SKLKARTA::id], SKLPOH::datump,
                                                    SKLPOHR::cenarad, SKLPOHR::pv, from);
    return sum;
}

Decimal skcenan(const Database& firm, const RecordOf<SKLKARTA>& card, StockScope scope)
{
    Decimal sum;
    for (const auto& one : cardsOf(firm, card, scope, std::optional(SKLKARTA::skuzbo)))
        sum += one[SKLKARTA::stavpj] * one[SKLKARTA::cenapj0];
    return sum;
}

} // namespace zepir::sibling
