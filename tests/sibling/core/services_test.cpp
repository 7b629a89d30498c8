#include "sibling/core/appkody.h"
#include "sibling/core/vat.h"
#include "sibling/schema/schema.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"
#include "tables/cisdokl.h"

#include <QWidget>

namespace zepir::sibling {
namespace {

TEST(VatRates, TakeTheFormerRateBeforeTheDayOfChange)
{
    const VatRates rates{{{
        {15, 14, QDate(2013, 1, 1)},
        {21, 0, {}},
        {10, 0, QDate(2015, 1, 1)},
    }}};
    struct Case {
        int slot;
        QDate day;
        Decimal rate;
    };
    const Case cases[] = {
        {1, QDate(2012, 12, 31), 14}, {1, QDate(2013, 1, 1), 15},  {1, {}, 15},
        {2, QDate(1999, 1, 1), 21},   {3, QDate(2014, 12, 31), 0}, {3, QDate(2015, 1, 1), 10},
        {0, QDate(2020, 1, 1), 0},    {4, QDate(2020, 1, 1), 0},
    };
    for (const Case& one : cases)
        EXPECT_EQ(rates.on(one.slot, one.day), one.rate) << one.slot << " " << one.day.toString().toStdString();
}

TEST(VatRates, IdentifiersNameTheirSlots)
{
    const std::pair<const char*, int> cases[] = {{"5", 1}, {"22", 2}, {" 3 ", 3}, {"1", 1}, {"2", 2},
                                                 {"0", 0}, {"OS", 0}, {"osv", 0}, {"", 0},  {"21", 0}};
    for (const auto& [identifier, slot] : cases)
        EXPECT_EQ(slotOf(identifier), slot) << identifier;
}

TEST(VatRates, TheSecondReducedRateAppliesFrom2015To2023OrUnderEuCodes)
{
    EXPECT_FALSE(IsDPH3(QDate(2014, 12, 31)));
    EXPECT_TRUE(IsDPH3(QDate(2015, 1, 1)));
    EXPECT_TRUE(IsDPH3(QDate(2023, 12, 31)));
    EXPECT_FALSE(IsDPH3(QDate(2024, 1, 1)));
    EXPECT_FALSE(IsDPH3({}));
    for (const char* code : {"EU", "EQ", "ES", "ES "})
        EXPECT_TRUE(IsDPH3({}, code) && IsDPH3(QDate(2030, 1, 1), code)) << code;
    for (const char* code : {"", "E", "EUR", "CZ"})
        EXPECT_FALSE(IsSazbaEU(code)) << code;
}

TEST(VatRates, TextsAndRounding)
{
    EXPECT_EQ(rateText(21), "21.0");
    EXPECT_EQ(rateText("12.5"_d), "12.5");
    EXPECT_EQ(rateText(0), "0");
    const std::pair<Decimal, Decimal> cases[] = {{"1.005"_d, "1.01"_d}, {"-1.005"_d, "-1.01"_d},
                                                 {"2.344"_d, "2.34"_d}, {"-2.345"_d, "-2.35"_d},
                                                 {"210"_d, "210"_d},    {0, 0}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(Zaokrouhli(amount), rounded) << amount.toString().toStdString();
}

class SeededFirm : public testing::Test {
protected:
    SeededFirm() : firm(gen_sibling_db(folder / "zibhost.dbc").orThrow())
    {
        fillSiblingSeed(firm, Bookkeeping::DoubleEntry);
    }

    TempFolder folder;
    Database firm;
};

TEST_F(SeededFirm, ExchangeRatesAreTheLastDeclaredOfTheirKind)
{
    struct Case {
        const char* currency;
        QDate day;
        int kind;
        Decimal rate;
    };
    const Case cases[] = {
        {"EUR", QDate(2025, 3, 4), 1, "25.065"_d},
        {"eur", QDate(2025, 3, 9), 1, "25.100"_d},
        {"EUR", QDate(2025, 3, 5), 2, "24.350"_d},
        {"EUR", QDate(2025, 3, 5), 3, "25.900"_d},
        {"EUR", QDate(2025, 3, 5), 4, "25.000"_d},
        {"EUR", QDate(2025, 3, 2), 1, 0},
        {"EUR", {}, 1, "25.100"_d},
        {"CZK", QDate(2025, 3, 4), 1, 1},
        {"", QDate(2025, 3, 4), 3, 1},
        {"USD", QDate(2025, 3, 4), 1, 0},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(exchangeRate(firm, one.currency, one.day, one.kind), one.rate)
            << one.currency << " " << one.kind << " " << one.day.toString().toStdString();
    }
}

TEST_F(SeededFirm, APriceGroupIsTheCustomersOwn)
{
    EXPECT_EQ(customerPriceGroup(firm, "27074358"), "VO");
    EXPECT_EQ(customerPriceGroup(firm, "45274649"), "");
    EXPECT_EQ(customerPriceGroup(firm, "99999999"), "");
    EXPECT_EQ(customerPriceGroup(firm, ""), "");
}

TEST_F(SeededFirm, DocumentNumbersMoveOnOnlyWhenConfirmed)
{
    // The seeded invoices have used the first three numbers.
    EXPECT_EQ(nextDocumentNumber(firm, "FV", false).orThrow(), "250004");
    EXPECT_EQ(nextDocumentNumber(firm, "FV", false).orThrow(), "250004");
    EXPECT_EQ(nextDocumentNumber(firm, "FV", true).orThrow(), "250004");
    EXPECT_EQ(nextDocumentNumber(firm, "FV ", true).orThrow(), "250005");
    EXPECT_EQ(nextDocumentNumber(firm, "PP", false).orThrow(), "P250001");

    const Result<QString> unknown = nextDocumentNumber(firm, "XX", true);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().text, "Číselná řada dokladů XX neexistuje.");
    EXPECT_FALSE(nextDocumentNumber(firm, "", false));

    auto series = *firm.find(CISDOKL::druh, "SV");
    firm.update(series.set(CISDOKL::delka, 1).set(CISDOKL::poslcis, 9));
    const Result<QString> exhausted = nextDocumentNumber(firm, "SV", true);
    ASSERT_FALSE(exhausted);
    EXPECT_EQ(exhausted.error().text, "Číselná řada dokladů SV je vyčerpána.");
    EXPECT_EQ((*firm.find(CISDOKL::druh, "SV"))[CISDOKL::poslcis], 9);
}

TEST(CodeObject, ShowsTheSecondReducedRateOnlyWhereItApplies)
{
    QWidget form;
    auto* marked = new QWidget(&form);
    marked->setProperty("ldph3", true);
    auto* other = new QWidget(&form);
    form.show();
    const appkody kody;
    kody.vysvit_dph3(form, QDate(2024, 1, 1));
    EXPECT_FALSE(marked->isVisible());
    EXPECT_TRUE(other->isVisible());
    kody.vysvit_dph3(form, QDate(2023, 12, 31));
    EXPECT_TRUE(marked->isVisible());
}

} // namespace
} // namespace zepir::sibling
