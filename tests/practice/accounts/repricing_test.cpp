#include "framework/config/user_accounts.h"
#include "framework/context/aplikace.h"
#include "practice/accounts/repricing.h"
#include "support/surgery/surgery.h"
#include "tables/cenikvyk.h"
#include "tables/cenlab.h"
#include "tables/lableky.h"
#include "tables/labucty.h"
#include "tables/labvyk.h"
#include "tables/recepty.h"
#include "tables/stomagdo.h"
#include "tables/vykaza.h"

#include <QScopeGuard>

namespace zepir {
namespace {

struct Reprice : Surgery {
    void raisePrices()
    {
        db.rows<POJISTOV>().set(POJISTOV::bod, 2);
        db.rows<LEKY>().set(LEKY::max, 100);
    }

    Repricing all{true, true, true, true, true, true, QDate(2025, 4, 1), today};
};

TEST_F(Reprice, TouchesOnlyOpenLinesOfThePeriodAndKeepsApprovedPrices)
{
    const Patient patient = addPatient();
    const Account current = addAccount(patient);
    ASSERT_OK(accounts.write(current, DrugEntry{0, today, "1", "0012345", 1, kApprovedPrice, 9}));
    const Account earlier = addAccount(patient, QDate(2025, 3, 31));
    const Account closed = addAccount(patient);
    ASSERT_OK(accounts.setClosed(closed[UCTY::hciv], true));
    const Account foreign = addAccount(patient);
    db.update(stored(foreign).set(UCTY::lekar, "MUDr. Jiná"));
    raisePrices();

    all.ownOnly = true;
    ASSERT_OK(reprice(db, all));
    EXPECT_EQ(totalOf(current), 400 + 200 + 9);
    for (const Account& untouched : {earlier, closed, foreign})
        EXPECT_EQ(totalOf(untouched), 321);

    all.ownOnly = all.drugs = false;
    ASSERT_OK(reprice(db, all));
    EXPECT_EQ(totalOf(foreign), 400 + 101);
}

TEST_F(Reprice, WritesOnlyTheRowsWhosePricesChangeSoTheOthersKeepTheirStamp)
{
    for (int i = 0; i < 2; ++i)
        addAccount(addPatient());
    raisePrices();
    ASSERT_OK(reprice(db, all));
    const auto stampsOf = [&](const QString& table) {
        QStringList stamps;
        for (const Record& row : db.rows(table).inStoredOrder())
            stamps << row.get<QString>("opravil");
        return stamps;
    };
    const QStringList procedures = stampsOf("UCTYVYK");
    const QStringList drugs = stampsOf("UCTYLEKY");
    const QStringList sums = stampsOf("UCTY");
    ASSERT_EQ(sums.size(), 2);
    ulozuziv(*oApp.oZumpa, "Sestra");
    const QString user = std::exchange(oApp.cUzivatel, "Sestra");
    const auto restore = qScopeGuard([&] { oApp.cUzivatel = user; });

    ASSERT_OK(reprice(db, all));
    EXPECT_EQ(stampsOf("UCTYVYK"), procedures);
    EXPECT_EQ(stampsOf("UCTYLEKY"), drugs);
    EXPECT_EQ(stampsOf("UCTY"), sums);

    db.rows<LEKY>().set(LEKY::max, 200);
    ASSERT_OK(reprice(db, all));
    EXPECT_EQ(stampsOf("UCTYVYK"), procedures);
    EXPECT_EQ(stampsOf("UCTYLEKY"), QStringList(drugs.size(), "Sestra"));
    EXPECT_EQ(stampsOf("UCTY"), QStringList(2, "Sestra"));
}

TEST_F(Reprice, ReportsACodeThatHasGoneAndPricesABadCountAtNothing)
{
    const Account account = addAccount(addPatient());
    db.rows<LEKY>().remove();
    db.rows<UCTYVYK>().set(UCTYVYK::vpoc, 0);
    QStringList skipped;
    ASSERT_OK(reprice(db, all, {.skipped = [&](const QString& line) { skipped << line; }}));
    EXPECT_THAT(skipped, testing::ElementsAre(HasText("Účet č. 0000002: Kód 0012345")));
    EXPECT_EQ(totalOf(account), 101);
}

TEST_F(Reprice, CoversPrescriptionsIrregularCareAndLaboratoryLabels)
{
    station.add(RecordOf<RECEPTY>().set(RECEPTY::datum, today).set(RECEPTY::ltyp, "4").set(RECEPTY::kod2, "0012345"));
    station.add(RecordOf<VYKAZA>().set(VYKAZA::vdat, today).set(VYKAZA::vkod, "09119").set(VYKAZA::vpoj, "111"));
    station.add(RecordOf<CENIKVYK>().set(CENIKVYK::kodvyk, "09543").set(CENIKVYK::mfc2, 900));
    station.add(RecordOf<STOMAGDO>()
                    .set(STOMAGDO::kod, "0081234")
                    .set(STOMAGDO::max, 10)
                    .set(STOMAGDO::kal, 20)
                    .set(STOMAGDO::kao, 5));
    for (const auto& [laboratory, price] : {std::pair("", 30), {"L1", 40}, {"L2", 50}})
        station.add(
            RecordOf<CENLAB>().set(CENLAB::kod, "0081234").set(CENLAB::laborator, laboratory).set(CENLAB::kal, price));
    const int label = station.add(RecordOf<LABUCTY>()
                                      .set(LABUCTY::datum1, today)
                                      .set(LABUCTY::hpoj, "111")
                                      .set(LABUCTY::laborator, "L1"))[LABUCTY::id];
    for (const char* variant : {"2", "4", ""})
        station.add(RecordOf<LABVYK>()
                        .set(LABVYK::id_hlava, label)
                        .set(LABVYK::vkod, "09543")
                        .set(LABVYK::vpoc, 2)
                        .set(LABVYK::mfc, 7)
                        .set(LABVYK::varianta, variant));
    station.add(RecordOf<LABLEKY>()
                    .set(LABLEKY::id_hlava, label)
                    .set(LABLEKY::ltyp, "4")
                    .set(LABLEKY::lkod, "0081234")
                    .set(LABLEKY::lmnoz, 2));
    raisePrices();

    ASSERT_OK(reprice(db, all));
    EXPECT_EQ(db.rows<RECEPTY>().sum(RECEPTY::max2), 100);
    EXPECT_EQ(db.rows<RECEPTY>().sum(RECEPTY::cena2), 70);
    EXPECT_EQ(db.rows<VYKAZA>().sum(VYKAZA::cenbod), 70);
    EXPECT_EQ(db.rows<LABVYK>().sum(LABVYK::mfc), 1800 + 800 + 7);
    const auto product = db.rows<LABLEKY>().first().value();
    EXPECT_EQ(
        std::tuple(product[LABLEKY::lcena], product[LABLEKY::kal], product[LABLEKY::kao], product[LABLEKY::kodlab]),
        std::tuple(Decimal(20), Decimal(80), Decimal(10), QString("0812")));
}

} // namespace
} // namespace zepir
