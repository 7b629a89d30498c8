#include "sibling/core/currency.h"
#include "sibling/core/fiscal.h"
#include "sibling/core/prices.h"
#include "sibling/core/tax_forms.h"
#include "sibling/schema/schema.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"
#include "tables/ciscsk.h"
#include "tables/cishr.h"
#include "tables/cissklac.h"
#include "tables/cissklsl.h"
#include "tables/kurzy.h"
#include "tables/skl2.h"
#include "tables/skl2r.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/uctosn.h"

namespace zepir::sibling {
namespace {

class Procedures : public testing::Test {
protected:
    Procedures() : firm(gen_sibling_db(folder / "zibhost.dbc").orThrow())
    {
        fillSiblingSeed(firm, Bookkeeping::DoubleEntry);
    }

    template <class Table>
    RecordOf<Table> add(RecordOf<Table> row)
    {
        row.set(Table::id, ++nextId);
        firm.append(row);
        return row;
    }

    TempFolder folder;
    Database firm;
    int nextId = 1000;
};

// Exchange rates --------------------------------------------------------------------------------------------------

class Conversions : public Procedures {
protected:
    Conversions()
    {
        add(RecordOf<KURZY>().set(KURZY::mena, "HUF").set(KURZY::devizy, "16.5"_d).set(KURZY::mnozstvi, 100));
        add(RecordOf<KURZY>().set(KURZY::mena, "JPY").set(KURZY::devizy, "15.2"_d).set(KURZY::euro, "0.0061"_d));
    }

    CurrencyConversion convert(const QString& accounting = "CZK")
    {
        return CurrencyConversion(firm, accounting,
                                  [this](const QString& text, const QString& title) { told << title + ": " + text; });
    }

    QStringList told;
};

TEST_F(Conversions, ByTheListsRateAndQuantity)
{
    EXPECT_EQ(convert().castka_cizi_kc(100, "HUF", 0, true), "16.50"_d);
    EXPECT_EQ(convert().castka_cizi_kc(100, "HUF", 20, false), 20);
    EXPECT_EQ(convert().castka_kc_cizi("16.5"_d, "HUF", 0, true), 100);
    EXPECT_EQ(convert().castka_kc_cizi(100, "EUR", "25.1"_d, false, 3), "3.984"_d);
    EXPECT_EQ(convert().castka_cizi_euro(200, "CZK", 0, true), "7.97"_d);
    EXPECT_EQ(convert().castka_kc_euro(1000, 0), "39.84"_d);
    EXPECT_EQ(convert().castka_kc_euro(1000, "0.04"_d), 40);
    EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
}

TEST_F(Conversions, WhatTheListLacksIsToldAndCountedAsOne)
{
    EXPECT_EQ(convert().castka_cizi_kc(10, "JPY", 0, true), 152);
    EXPECT_EQ(convert().castka_cizi_kc(10, "USD", "22.5"_d, true), 225);
    EXPECT_EQ(convert().castka_kc_cizi(100, "EUR", 0, false), 0);
    EXPECT_EQ(convert("HUF").castka_kc_euro(100, 0), 100);
    EXPECT_EQ(convert("USD").castka_kc_euro(100, 0), 0);
    EXPECT_EQ(told, QStringList({
                        "Kurzovní lístek: U JPY není uvedeno v Kurzovním lístku přepočítací množství. Při výpočtu se "
                        "bude uvažovat 1.",
                        "Kurzovní lístek: Měna USD není uvedena v Kurzovním lístku.",
                        "Přepočet na cizí měnu: Nezadali jste kurz. Výpočet není možno provést.",
                        "Kurzovní lístek: U HUF není v Kurzovním lístku uveden přepočet na EURO. Při výpočtu se bude "
                        "uvažovat 1.",
                        "Kurzovní lístek: Měna USD  není uvedena v Kurzovním lístku.",
                    }));
}

TEST_F(Conversions, NothingToConvertReadsNoList)
{
    EXPECT_EQ(convert().castka_cizi_kc(0, "XYZ", 0, true), 0);
    EXPECT_EQ(convert().castka_kc_cizi(0, "XYZ", 0, true), 0);
    EXPECT_EQ(convert().castka_cizi_euro(0, "XYZ", 0, true), 0);
    EXPECT_EQ(convert("XYZ").castka_kc_euro(0, 0), 0);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(Conversions, TheRateUsedAsText)
{
    EXPECT_EQ(convert().pouzkurz("EUR", "25.125"_d), "1 EUR = 25,125 CZK");
    EXPECT_EQ(convert().pouzkurz("EUR", 0), "1 EUR = 25,100 CZK");
    EXPECT_EQ(convert().pouzkurz("HUF", 0), "100 HUF = 16,500 CZK");
    EXPECT_EQ(convert().pouzkurz("USD", 0), "");
    EXPECT_EQ(convert().pouzkurz("USD", "22.5"_d), "1 USD = 22,500 CZK");
    EXPECT_TRUE(told.isEmpty());
}

// Fiscal year and accounts ----------------------------------------------------------------------------------------

TEST_F(Procedures, TheRegisterOfBusinessYearsIsReadInStoredOrder)
{
    add(RecordOf<CISHR>().set(CISHR::dathrod, QDate(2022, 4, 1)).set(CISHR::dathrdo, QDate(2023, 3, 31)));
    add(RecordOf<CISHR>().set(CISHR::dathrod, QDate(2022, 1, 1)).set(CISHR::dathrdo, QDate(2022, 12, 31)));
    EXPECT_EQ(registeredYear(firm, QDate(2022, 6, 1)), YearBounds(QDate(2022, 4, 1), QDate(2023, 3, 31)));
    EXPECT_EQ(registeredYear(firm, QDate(2022, 2, 1)), YearBounds(QDate(2022, 1, 1), QDate(2022, 12, 31)));
    EXPECT_EQ(registeredYear(firm, QDate(2021, 2, 1)), std::nullopt);
}

TEST_F(Procedures, AccountNamesInThePrintLanguage)
{
    auto account = *firm.find(UCTOSN::ucet, "211000");
    firm.update(account.set(UCTOSN::ang, "Cash ").set(UCTOSN::nem, ""));
    EXPECT_EQ(dej_nazev_uctu(firm, "211000", 1), "Pokladna");
    EXPECT_EQ(dej_nazev_uctu(firm, "211000 ", 2), "Cash");
    EXPECT_EQ(dej_nazev_uctu(firm, "211000", 3), "Pokladna");
    EXPECT_EQ(dej_nazev_uctu(firm, "211000", 7), "Pokladna");
    EXPECT_EQ(dej_nazev_uctu(firm, "999999", 1), "");
}

// Prices ----------------------------------------------------------------------------------------------------------

class Prices : public Procedures {
protected:
    Prices()
    {
        group("1", true, false);
        group("2", false, false);
        group("3", false, true);
        card = add(RecordOf<SKLKARTA>()
                       .set(SKLKARTA::sklad, "001")
                       .set(SKLKARTA::material, "KAVA")
                       .set(SKLKARTA::skupina, "POTR")
                       .set(SKLKARTA::dan, "21.0")
                       .set(SKLKARTA::cenapj0, 100)
                       .set(SKLKARTA::cenapj1, 100)
                       .set(SKLKARTA::cenapj1d, 121)
                       .set(SKLKARTA::cenapj2, 30)
                       .set(SKLKARTA::cenapj2d, "36.3"_d)
                       .set(SKLKARTA::cenapj3, "33.3333"_d)
                       .set(SKLKARTA::cenapj3d, "40.3333"_d)
                       .set(SKLKARTA::cenapj6, 60)
                       .set(SKLKARTA::cenapj1c, 4)
                       .set(SKLKARTA::cenapj1cd, "4.84"_d)
                       .set(SKLKARTA::mena, "EUR")
                       .set(SKLKARTA::kurz, 25)
                       .set(SKLKARTA::mnmena, 1));
    }

    void group(const char* key, bool vatIncluded, bool noDiscounts)
    {
        add(RecordOf<CISCSK>()
                .set(CISCSK::censkup, key)
                .set(CISCSK::zpetdan, vatIncluded)
                .set(CISCSK::zamezslevy, noDiscounts));
    }

    void promotion(Decimal price, const char* code = "AKCE")
    {
        add(RecordOf<CISSKLAC>()
                .set(CISSKLAC::oznaceni, "KAVA")
                .set(CISSKLAC::kod, code)
                .set(CISSKLAC::termod, DateTime(QDate(2025, 1, 1)))
                .set(CISSKLAC::termdo, DateTime(QDate(2025, 12, 31), QTime(23, 59)))
                .set(CISSKLAC::cenapj0, price)
                .set(CISSKLAC::cenapj0d, price * "1.21"_d));
    }

    RecordOf<CISSKLSL> rule(int weight, Decimal percent, const char* name)
    {
        return add(RecordOf<CISSKLSL>()
                       .set(CISSKLSL::vaha, weight)
                       .set(CISSKLSL::procento, percent)
                       .set(CISSKLSL::nazevsl, name)
                       .set(CISSKLSL::citac, "7"));
    }

    CustomerPrice priceOf(PriceRequest request, bool promotions = true, bool rules = true)
    {
        request.oznaceni = "KAVA";
        request.datum = QDate(2025, 4, 5);
        const PricingRules pricing{.lZibSklAC = promotions,
                                   .lZibSklPrisl = rules,
                                   .customerGroup = [](const QString& ico, const QString&, const QString&, QDate) {
                                       return ico == "27074358" ? QString("6") : QString();
                                   }};
        return customerPrice(firm, card, request, pricing);
    }

    RecordOf<SKLKARTA> card;
};

TEST_F(Prices, OfAGroupWithOrWithoutVat)
{
    EXPECT_EQ(DejCenuN(firm, card, 7), 0);
    EXPECT_EQ(DejCenuN(firm, card, -1), 0);
    EXPECT_EQ(DejCenuN(firm, card, 2, true), 30);
    EXPECT_EQ(DejCenuN(firm, card, 1), 100);
    EXPECT_EQ(DejCenuN(firm, card, 1, true), 121);

    EXPECT_EQ(DejCCenuN(firm, card, 1, 1, 2, 1), "82.64"_d);
    EXPECT_EQ(DejCCenuN(firm, card, 1, 2, 2, 1), 100);
    EXPECT_EQ(DejCCenuN(firm, card, 1, 2, 2, 2), "36.30"_d);
    EXPECT_EQ(DejCCenuN(firm, card, 1, 1, 2, 2), 30);
    EXPECT_EQ(DejCCenuN(firm, card, 0, 1, 2, 3), "33.3333"_d);
    EXPECT_EQ(DejCCenuN(firm, card, 1, 2, 2, 5), 0);

    EXPECT_EQ(DejCCenuPN(card, true, false, 2, 0), 121);
    EXPECT_EQ(DejCCenuPN(card, false, true, 2, 0), 4);
    EXPECT_EQ(DejCCenuPN(card, true, true, 2, 0), "4.84"_d);
    EXPECT_EQ(DejCCenuPN(card, true, true, 2, 1), "4.84"_d);
    EXPECT_EQ(DejCCenuPN(card, false, false, 0, 3), 33);
    EXPECT_EQ(DejCCenuPN(card, false, false, 2, 8), 0);
    EXPECT_EQ(DejCCenuCe(card, true, false, 0), 121);
    EXPECT_EQ(DejCCenuCe(card, false, true, 2), 4);

    RecordOf<SKLKARTA> noRate = card;
    noRate.set(SKLKARTA::kurz, 0);
    EXPECT_EQ(DejCCenuPN(noRate, false, true, 2, 0), 0);
}

TEST_F(Prices, OfAnOlderCard)
{
    RecordOf<SKL1> older;
    older.set(SKL1::cena, 10).set(SKL1::prod_1, 121).set(SKL1::prod_2, 121).set(SKL1::dan, "21.0");
    EXPECT_EQ(DejCenu(older, 7), 0);
    EXPECT_EQ(DejCenu(older, 0), 10);
    EXPECT_EQ(DejCCenu(firm, older, 1, 1, 2, 1), "100.00"_d);
    EXPECT_EQ(DejCCenu(firm, older, 1, 1, 2, 2), 121);
    EXPECT_EQ(DejCCenu(firm, older, 0, 1, 2, 1), 121);
}

TEST_F(Prices, APromotionReplacesOrLowersTheListPrice)
{
    struct Case {
        Decimal promoted;
        int group;
        Decimal price;
        Decimal percent;
    };
    const Case cases[] = {
        {-50, 2, 0, -100}, {80, 1, 80, -20}, {-20, 1, 80, -20}, {10, 4, 10, 0}, {150, 1, 150, 50},
    };
    for (const Case& one : cases) {
        firm.rows<CISSKLAC>().remove();
        promotion(one.promoted);
        rule(1, -10, "Vždy");
        const CustomerPrice got = priceOf({.group = one.group});
        EXPECT_EQ(got.price, one.price) << one.promoted.toString().toStdString();
        EXPECT_EQ(got.nProcento, one.percent) << one.promoted.toString().toStdString();
        EXPECT_EQ(got.ckodslevy, "AKCE");
    }
}

TEST_F(Prices, APromotionOutOfItsTimeOrOfAnotherItemDoesNotApply)
{
    promotion(80);
    auto offer = *firm.rows<CISSKLAC>().first();
    firm.update(RecordOf<CISSKLAC>(offer).set(CISSKLAC::oznaceni, "KAVA2"));
    EXPECT_EQ(priceOf({.group = 1}, true, false).price, 100);
    firm.update(RecordOf<CISSKLAC>(offer)
                    .set(CISSKLAC::oznaceni, "KAVA")
                    .set(CISSKLAC::termdo, DateTime(QDate(2025, 4, 5), QTime(11, 59))));
    EXPECT_EQ(priceOf({.group = 1}, true, false).price, 100);
    EXPECT_EQ(priceOf({.group = 1}, false, false).ckodslevy, "");
}

TEST_F(Prices, TheHeaviestMatchingRuleApplies)
{
    rule(5, -5, "Pět");
    rule(9, -10, "Devět");
    auto other = *firm.find(CISSKLSL::id, rule(20, -50, "Jiný")[CISSKLSL::id]);
    firm.update(other.set(CISSKLSL::icoodb, "45274649"));

    const CustomerPrice got = priceOf({.sdph = true, .group = 1, .ico = "12345678"});
    EXPECT_EQ(got.CenaBezDPH, 90);
    EXPECT_EQ(got.CenaSDPH, "108.90"_d);
    EXPECT_EQ(got.price, "108.90"_d);
    EXPECT_EQ(got.nProcento, -10);
    EXPECT_EQ(got.ckodslevy, "Devět7");
    EXPECT_EQ(priceOf({.group = 1, .ico = "45274649"}).ckodslevy, "Jiný7");
    EXPECT_EQ(priceOf({.group = 1}, true, false).ckodslevy, "");
}

TEST_F(Prices, AGroupWithoutDiscountsKeepsFourPlaces)
{
    rule(9, -10, "Devět");
    promotion(1);
    const CustomerPrice got = priceOf({.desmist = 2, .group = 3});
    EXPECT_EQ(got.price, "33.3333"_d);
    EXPECT_EQ(got.ckodslevy, "");
    EXPECT_EQ(priceOf({.desmist = 2, .group = 2}, false, true).price, 27);
}

TEST_F(Prices, TheCustomersOwnGroupReplacesTheAskedOne)
{
    const CustomerPrice got = priceOf({.group = 1, .ico = "27074358"}, false, false);
    EXPECT_EQ(got.nCenSkupMod, "6");
    EXPECT_EQ(got.CenaBezDPH, 60);
    EXPECT_EQ(got.CenaSDPH, "72.6"_d);
    EXPECT_EQ(priceOf({.group = 1, .ico = "45274649"}, false, false).nCenSkupMod, "1");
}

// Stock quantities and values -------------------------------------------------------------------------------------

TEST_F(Procedures, OpeningStockCountsMovementsBeforeThePeriod)
{
    firm.rows<SKLKARTA>().remove();
    const QDate start(2025, 4, 1);
    const auto header = [&](QDate day) {
        return add(RecordOf<SKLPOH>().set(SKLPOH::datump, DateTime(day)))[SKLPOH::id];
    };
    const auto card = add(RecordOf<SKLKARTA>()
                              .set(SKLKARTA::sklad, "001")
                              .set(SKLKARTA::skuzbo, "A")
                              .set(SKLKARTA::stavpoc, 10)
                              .set(SKLKARTA::cenapoc, 100)
                              .set(SKLKARTA::stavpj, 2)
                              .set(SKLKARTA::cenapj0, 10));
    const auto line = [&](int head, const char* direction, Decimal quantity, Decimal value) {
        add(RecordOf<SKLPOHR>()
                .set(SKLPOHR::id_hlava, head)
                .set(SKLPOHR::idkarta, card[SKLKARTA::id])
                .set(SKLPOHR::pv, direction)
                .set(SKLPOHR::pocetpj, quantity)
                .set(SKLPOHR::cenarad, value));
    };
    line(header(QDate(2025, 3, 31)), "P", 5, 50);
    line(header(start), "V", 3, 30);
    line(header(QDate(2025, 2, 1)), "V", 1, 10);
    EXPECT_EQ(zakpocetn(firm, card, start), 14);
    EXPECT_EQ(zakcenan(firm, card, start), 140);
    EXPECT_EQ(zakpocetn(firm, card, {}), 10);

    const auto neighbour = add(RecordOf<SKLKARTA>()
                                   .set(SKLKARTA::sklad, "001")
                                   .set(SKLKARTA::skuzbo, "B")
                                   .set(SKLKARTA::cenapoc, 7)
                                   .set(SKLKARTA::stavpj, 3)
                                   .set(SKLKARTA::cenapj0, 5));
    add(RecordOf<SKLKARTA>().set(SKLKARTA::sklad, "301").set(SKLKARTA::skuzbo, "A").set(SKLKARTA::cenapoc, 1000));
    EXPECT_EQ(skcenan(firm, card, StockScope::WarehouseAndGroup), 20);
    EXPECT_EQ(skcenan(firm, neighbour, StockScope::WarehouseAndGroup), 15);
    EXPECT_EQ(skcenan(firm, neighbour, StockScope::Warehouse), 35);
    EXPECT_EQ(zakcenan(firm, neighbour, start, StockScope::WarehouseAndGroup), 7);
    EXPECT_EQ(zakcenan(firm, neighbour, start, StockScope::Warehouse), 147);
    EXPECT_EQ(zakcenan(firm, neighbour, start, StockScope::All), 1147);
}

TEST_F(Procedures, OlderCardsCountTheirMovementsToo)
{
    const QDate start(2025, 4, 1);
    RecordOf<SKL1> card = add(RecordOf<SKL1>()
                                  .set(SKL1::sklad, "001")
                                  .set(SKL1::pocet_poc, 10)
                                  .set(SKL1::cena_poc, 2)
                                  .set(SKL1::pocet_sk, 2)
                                  .set(SKL1::cena, 10));
    const auto movement = [&](QDate day, const char* direction, Decimal quantity) {
        const int head = add(RecordOf<SKL2>().set(SKL2::datum, day))[SKL2::id];
        add(RecordOf<SKL2R>()
                .set(SKL2R::id_hlava, head)
                .set(SKL2R::id_mat, card[SKL1::id])
                .set(SKL2R::pv, direction)
                .set(SKL2R::pocet, quantity)
                .set(SKL2R::kcs, quantity * 2));
    };
    movement(QDate(2025, 3, 1), "P", 5);
    movement(start, "V", 3);
    EXPECT_EQ(zakpocet(firm, card, start), 15);
    EXPECT_EQ(zakcena(firm, card, start), 30);
    add(RecordOf<SKL1>().set(SKL1::sklad, "301").set(SKL1::pocet_sk, 3).set(SKL1::cena, 5));
    EXPECT_EQ(skcena(firm, card, StockScope::All), 35);
    EXPECT_EQ(skcena(firm, card, StockScope::Warehouse), 20);
}

} // namespace
} // namespace zepir::sibling
