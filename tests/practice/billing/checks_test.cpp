#include "practice/billing/batch_test.h"
#include "practice/billing/birth_numbers.h"
#include "practice/core/tooth_rules.h"
#include "tables/davkyr.h"
#include "tables/stomagdo.h"
#include "tables/stomagvy.h"
#include "tables/vykony.h"

namespace zepir {
namespace {

class Checks : public BatchTest {
protected:
    BilledAccounts accounts() { return select(station.db(), WorkingSet::Purpose::Checking).accounts; }

    QStringList protocol()
    {
        QStringList rows;
        for (const auto& row :
             kontrol2(accounts(), station.db(), BillingSettings::current(), options.lastDay(), feedback))
            rows << QString::number(row[CHYBY::ucet].toInt()) + " " + row[CHYBY::text];
        return rows;
    }

    static QList<int> numbersOf(const BilledAccounts& accounts)
    {
        QList<int> numbers;
        for (const BilledAccount& account : accounts)
            numbers << account.head[UCTY::hciv].toInt();
        return numbers;
    }
};

TEST_F(Checks, SelectionTakesOpenAccountsOfTheScopeAndTheirBillableLines)
{
    addAccount(account(10).set(UCTY::hdat, QDate(2025, 3, 31)).set(UCTY::lekar, " mudr.lékař"));
    addAccount(account(2).set(UCTY::hdat, QDate(2025, 3, 1)));
    addAccount(account(4).set(UCTY::hdat, QDate(2025, 4, 1)));
    addAccount(account(6).set(UCTY::lekar, "MUDr.Lékař ml."));
    addAccount(account(8, "211"));
    addAccount(account(12).set(UCTY::hukl, "X"));
    station.add(procedure(2).set(UCTYVYK::vpoc, 0));
    station.add(procedure(2).set(UCTYVYK::vkod, ""));
    station.add(procedure(2).set(UCTYVYK::vukl, "X"));
    EXPECT_EQ(numbersOf(accounts()), (QList{2, 4, 6, 8, 10}));

    options.scope = {QStringList{"111"}, "MUDr.Lékař"};
    options.accounts.days = DateRange::monthOf(kDay);
    WorkingSet set = select(station.db());
    EXPECT_EQ(numbersOf(set.accounts), (QList{2, 10}));

    smazuct(set.accounts, feedback);
    EXPECT_TRUE(set.accounts.empty());
    ASSERT_OK(set.close(feedback));
    EXPECT_EQ(openAccounts(), 3);
    EXPECT_EQ(station.db().matching(UCTYVYK::vukl, "X").count(), 3);
}

TEST_F(Checks, ACodeAddedForALineThatIsGoneIsNotBilled)
{
    addAccount(account(2));
    station.add(procedure(2).set(UCTYVYK::id, 5));
    station.add(procedure(2).set(UCTYVYK::id, 6).set(UCTYVYK::vkod, "00909").set(UCTYVYK::id_druhy, 5));
    station.add(procedure(2).set(UCTYVYK::id, 7).set(UCTYVYK::vkod, "00908").set(UCTYVYK::id_druhy, 99));
    EXPECT_EQ(strayAdditions(station.db()).size(), 1u);
    brokenOnPurpose = "a line added for one that is gone";
    const BilledAccounts selected = accounts();
    QStringList codes;
    for (const auto& line : selected.front().procedures)
        codes << line[UCTYVYK::vkod];
    EXPECT_EQ(codes, QStringList({"09543", "00909"}));
}

TEST_F(Checks, LinesComeInStoredOrderAndOnlyThoseOfTheSelectedAccountsClose)
{
    // Stored out of the accounts' order, with a line of a closed account among their numbers.
    addAccount(account(2));
    addAccount(account(3).set(UCTY::hukl, "X"));
    addAccount(account(4));
    for (const auto& [number, code] : {std::pair{4, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {2, "E"}})
        station.add(procedure(number).set(UCTYVYK::vkod, code));
    station.add(drug(4).set(UCTYLEKY::lkod, "0000002"));
    station.add(drug(4).set(UCTYLEKY::lkod, "0000001"));

    WorkingSet set = select(station.db());
    const auto codes = [](const auto& lines, auto field) {
        QStringList codes;
        for (const auto& line : lines)
            codes << line[field];
        return codes;
    };
    ASSERT_EQ(set.accounts.size(), 2u);
    EXPECT_EQ(codes(set.accounts[0].procedures, UCTYVYK::vkod), (QStringList{"B", "E"}));
    EXPECT_EQ(codes(set.accounts[1].procedures, UCTYVYK::vkod), (QStringList{"A", "D"}));
    EXPECT_EQ(codes(set.accounts[1].drugs, UCTYLEKY::lkod), (QStringList{"0000002", "0000001"}));

    ASSERT_OK(set.close(feedback));
    EXPECT_EQ(codes(station.db().matching(UCTYVYK::vukl, "").toList(), UCTYVYK::vkod), QStringList{"C"});
    EXPECT_EQ(station.db().matching(UCTYLEKY::lukl, "X").count(), 2);
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Checks, ALineAddedDuringTheRunKeepsItsAccountOpenAndADeletedOneDoesNot)
{
    addAccount(account(2));
    addAccount(account(4));
    station.add(procedure(2));
    station.add(procedure(4));
    station.add(procedure(4).set(UCTYVYK::vkod, "09119"));
    station.db().matching(UCTYVYK::vkod, "09119").remove();
    WorkingSet set = select(station.db());
    station.add(procedure(2).set(UCTYVYK::vkod, "09119"));
    ASSERT_OK(set.close(feedback));

    EXPECT_EQ(station.db().matching(UCTY::hukl, "").first().value()[UCTY::hciv], "0000002");
    EXPECT_EQ(openAccounts(), 1);
    EXPECT_EQ(station.db().matching(UCTYVYK::vukl, "").first().value()[UCTYVYK::vkod], "09119");
    EXPECT_EQ(station.db().matching(UCTYVYK::vukl, "X").count(), 2);
    EXPECT_EQ(station.db().rows<UCTYVYK>().withDeleted().matching(UCTYVYK::vukl, "").count(), 2);
}

TEST_F(Checks, ClosingStampsWhatItClosesAndNothingElse)
{
    addAccount(account(2));
    addAccount(account(4).set(UCTY::hukl, "X"));
    station.add(procedure(2));
    station.add(procedure(2).set(UCTYVYK::vukl, "X"));
    station.add(procedure(4));
    station.add(drug(2));
    const auto stamps = [&] {
        QStringList stamps;
        for (const auto& row : station.db().rows<UCTY>().inStoredOrder())
            stamps << row[UCTY::hukl] + " " + ttos(row[UCTY::datopr]);
        for (const auto& row : station.db().rows<UCTYVYK>().inStoredOrder())
            stamps << row[UCTYVYK::vukl] + " " + ttos(row[UCTYVYK::datopr]);
        for (const auto& row : station.db().rows<UCTYLEKY>().inStoredOrder())
            stamps << row[UCTYLEKY::lukl] + " " + ttos(row[UCTYLEKY::datopr]);
        return stamps;
    };
    const QStringList before = stamps();
    WorkingSet set = select(station.db());
    clock.advance(std::chrono::hours(1));
    const QString now = ttos(Clock::now());
    ASSERT_OK(set.close(feedback));

    // The account's own lines and itself take the time of the closing; the closed ones keep theirs.
    EXPECT_EQ(stamps(), (QStringList{"X " + now, before[1], "X " + now, before[3], before[4], "X " + now}));
    EXPECT_EQ(station.db().rows<UCTYVYK>().inStoredOrder().first()->value("opravil"),
              station.db().rows<UCTY>().inStoredOrder().first()->value("opravil"));
}

TEST_F(Checks, EveryFaultGetsItsRowInTheOrderOfTheAccounts)
{
    const QDate april(2025, 4, 1);
    fconfig.cZibAktDR.set("6.2.100");
    addAccount(account(8));
    station.add(drug(8).set(UCTYLEKY::lkod, "12").set(UCTYLEKY::lzvl, "T").set(UCTYLEKY::ldat, april));
    addAccount(account(2, "999")
                   .set(UCTY::hrod, "80-01-01/12")
                   .set(UCTY::hpridg, "")
                   .set(UCTY::hodb, "777")
                   .set(UCTY::gcis5, "Q1")
                   .set(UCTY::ntyp2, "7")
                   .set(UCTY::hdat, april));
    addBillable(account(4).set(UCTY::hrod, "53-01-02/123").set(UCTY::hdat, april.addDays(-1)));
    addAccount(account(4));
    station.add(procedure(4).set(UCTYVYK::vkod, "123").set(UCTYVYK::vdia, "Q2").set(UCTYVYK::vdat, april));
    addBillable(account(6));
    // An account and its line of one late day are one fault.
    addAccount(account(10).set(UCTY::hdat, april));
    station.add(procedure(10).set(UCTYVYK::vdat, april));

    EXPECT_EQ(
        protocol(),
        (QStringList{"2 Špatné rodné číslo: 80-01-01/12", "2 Diagnóza nenalezena:", "2 Pojišťovna nenalezena: 999",
                     "2 Odbornost nenalezena: 777", "2 Ostatní diagnóza nenalezena: Q1",
                     "2 Typ náhrady za zdr.péči nenalezen: 7", "2 Účet neobsahuje žádné výkony ani léky: 0000002",
                     "2 Datum přesahuje období dávky: 01.04.2025", "4 Účet je v dávce dvakrát: 0000004",
                     "4 Krátký kód výkonu: 123", "4 Diagnóza u výkonu nenalezena: Q2",
                     "4 Datum přesahuje období dávky: 01.04.2025",
                     "8 Účet neobsahuje výkony, ale jsou na něm léky: 0000008", "8 Krátký kód léku: 12",
                     "8 Typ úhrady T platí od verze DR 6.2.31", "8 Datum přesahuje období dávky: 01.04.2025",
                     "10 Datum přesahuje období dávky: 01.04.2025"}));

    BilledAccounts all = accounts();
    const AccountTotals totals = prepocen(all, feedback);
    EXPECT_EQ(std::tuple(totals.accounts, totals.procedureLines, totals.drugLines), std::tuple(6, 4, 1));
    EXPECT_EQ(totals.sums.total(), "915.50"_d);
}

TEST_F(Checks, TheRecapitulationCountsTheBatchesThatTheRunWrites)
{
    // Two insurers, a voucher, a person insured in the EU, and an account with nothing to bill.
    for (auto head : {account(2), account(4), account(6, "211"), account(8).set(UCTY::eico, "55555000"),
                      account(10).set(UCTY::htyp, "4")})
        addBillable(head.set(UCTY::eodb, head[UCTY::eico].isEmpty() ? "" : "002"));
    addAccount(account(12));
    // A batch holds at most 999 documents, and an account with drugs is two.
    ASSERT_OK(station.db().transact([&] {
        for (int number = 100; number < 100 + 2 * 500; number += 2) {
            station.db().append(account(number, "211").set(UCTY::id, number));
            station.db().append(procedure(number).set(UCTYVYK::id, number));
            station.db().append(drug(number).set(UCTYLEKY::id, number));
        }
    }));
    station.handedOut(accountSeries(), zeroPadded(100 + 2 * 499, 7));
    BilledAccounts all = accounts();
    // 111 ambulatory, on a voucher and from the EU; 211 in two.
    EXPECT_EQ(prepocen(all, feedback).batches, 5);
    ASSERT_OK(bill());
    EXPECT_EQ(station.db().rows<DAVKYR>().count(), 5);
}

TEST_F(Checks, TeethAreTestedOnlyInADentalPractice)
{
    station.add(RecordOf<STOMAGVY>().set(STOMAGVY::kod, "09543").set(STOMAGVY::pvk, "A"));
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "0012345").set(STOMAGDO::pojistov, "211"));
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "0012345").set(STOMAGDO::lok, "Č"));
    addBillable(account(2));
    station.add(drug(2).set(UCTYLEKY::ltyp, "4").set(UCTYLEKY::lokalita, "03"));
    station.add(drug(2).set(UCTYLEKY::lokalita, "03"));
    EXPECT_EQ(protocol(), QStringList());

    fconfig.cZibLicZepir.set("D");
    EXPECT_EQ(protocol(), (QStringList{"2 Chybná lokalizace (kód: 09543, lokalizace: )",
                                       "2 Chybná lokalizace (kód: 0012345, lokalizace: 03)"}));
}

TEST_F(Checks, AShortCodeOfADentalProductIsSaidOfAsAProduct)
{
    addBillable(account(2));
    station.add(drug(2).set(UCTYLEKY::ltyp, "4").set(UCTYLEKY::lkod, "80001"));
    EXPECT_THAT(protocol(), testing::Contains("2 Krátký kód výrobku: 80001"));
}

TEST(ToothRules, JudgeEachPositionAndBoth)
{
    const std::tuple<const char*, ToothRules, bool> cases[] = {
        {"", {"A", ""}, false},       {"", {"N", "N"}, true},       {"X1", {"n", ""}, false},
        {" 1", {"Z", "A"}, true},     {"11", {"", "Z"}, false},     {"10", {"A", "A", "K"}, true},
        {"00", {"", "", "K"}, false}, {"10", {"", "", "Z"}, false}, {"99", {"", "", "Z"}, true},
        {"02", {"", "", "č"}, true},  {"11", {"", "", "Č"}, false}, {"??", {"?", "", "?"}, true},
    };
    for (const auto& [lokalita, rules, passes] : cases)
        EXPECT_EQ(llokal(lokalita, rules), passes) << lokalita << " " << rules.pvk << rules.pvz << rules.lok;
}

TEST_F(Checks, CapitationCoversProceduresOnlyOfItsSpecialtiesAndNotForTheEu)
{
    station.db().update(station.db().find(VYKONY::kod, "09543")->set(VYKONY::pjp, "5"));
    addBillable(account(2));
    addBillable(account(4).set(UCTY::hodb, "002"));
    addBillable(account(6).set(UCTY::htyp, "4"));
    addAccount(account(8));
    station.add(procedure(8).set(UCTYVYK::vkod, "99999"));

    BilledAccounts left = accounts();
    smazkap(left, station.db(), feedback);
    smazuct(left, feedback);
    EXPECT_EQ(numbersOf(left), (QList{4, 6, 8}));
}

TEST(Capitation, AgeIndexAndDegression)
{
    const QDate day(2025, 3, 31);
    EXPECT_EQ(vekkoef(QDate(2020, 3, 10), day, day), "2.01"_d);
    EXPECT_EQ(vekkoef(QDate(2020, 3, 10), day, QDate(2024, 12, 31)), "1.90"_d);
    EXPECT_EQ(vekkoef(day.addDays(-7304), day, day), "1.06"_d);
    EXPECT_EQ(vekkoef(day.addDays(-7305), day, day), "0.90"_d);
    EXPECT_EQ(vekkoef(QDate(1915, 1, 1), day, day), "3.60"_d);
    for (const auto& [percent, expected] :
         {std::pair{130, "1"_d}, {141, "0.970119"_d}, {210, "0.75536"_d}, {228, "0.695726"_d}})
        EXPECT_EQ(degressiveCoefficient(percent), expected);
}

TEST_F(Checks, OnlyPatientsRegisteredOnTheLastDayCount)
{
    const QDate day(2025, 3, 31);
    station.add(card("Dítě", "111", day).set(KARTA::dat_nar, QDate(2020, 3, 10)).set(KARTA::dat_regu, day));
    station.add(card("Odešel", "111").set(KARTA::dat_regu, day.addDays(-1)));
    station.add(card("Přijde", "205", day.addDays(1)));
    station.add(card("Cizinec", "111").set(KARTA::htyp, "4"));
    station.add(card("Cizí", "211").set(KARTA::lekar, "Jiný"));
    station.add(card("Host", "207", QDate()));
    // A deleted card is still stored until the table is packed, and counts for nothing.
    station.add(card("Smazaný", "213", day));
    ASSERT_EQ(station.db().matching(KARTA::hpoj, "213").remove(), 1);

    const Register registered = readRegister(station.db(), {.doctor = "MUDr.Lékař"}, day, feedback);
    const CapitationSummary summary = summarise(registered, "002", feedback);
    EXPECT_EQ(std::tuple(summary.nPocCelPoj, summary.nPocRegPoj, summary.nPocJedPoj, summary.nPocNorPoj),
              std::tuple(5, 1, 2, 1810));
    EXPECT_EQ(kapplat(registered, "111", 50, feedback).nKapCena, 101);

    options.contents.lKapAno = true;
    uconfig.cZibIcp.set("");
    EXPECT_THAT(obstaclesOf(batchOf({}), station.db()),
                testing::ElementsAre(HasText("Pojišťovna 205 nebyla"), HasText("IČP")));
}

TEST_F(Checks, TheInsurersAnswerChangesOnlyCurrentDifferences)
{
    const QStringList numbers{"01-52-03/0456", "53-01-02/123", "80-01-01/0001", "80-01-01/0002", "80-01-01/0003", ""};
    for (const QString& number : numbers)
        station.add(card("Novák", "111").set(KARTA::rod_cis, number));
    EXPECT_EQ(birthNumberBatch(station.db(), feedback),
              lines({"0152030456", "530102123·", "8001010001", "8001010002", "8001010003", "··········"}));

    const InsurerAnswer answer =
        readInsurerAnswer(
            // The insurer's mark of a birth number stands beside it, and is read past.
            lines({"01520304561207··01012020", "530102123·A205··0101202031129999", "8001010001·207··0101202031122024",
                   "8001010002·999", "8001010003······01012020", "7001010000·201", ""}),
            station.db(), feedback)
            .orThrow();
    EXPECT_EQ(answer.size(), 6u);
    EXPECT_EQ(std::ranges::count_if(answer, isDifference), 4);
    ASSERT_OK(updateInsurers(answer, station.db(), feedback));

    QStringList insurers;
    for (const auto& patient : station.db().rows<KARTA>())
        insurers << patient[KARTA::hpoj];
    EXPECT_EQ(insurers, (QStringList{"207", "205", "111", "111", "111", "111"}));
}

} // namespace
} // namespace zepir
