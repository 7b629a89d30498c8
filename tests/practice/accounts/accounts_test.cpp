#include "platform/core/text.h"
#include "practice/accounts/document_numbers.h"
#include "practice/accounts/repricing.h"
#include "support/base/accidents.h"
#include "support/surgery/surgery.h"
#include "tables/poklad.h"
#include "tables/stomagdo.h"
#include "tables/szm.h"

#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

namespace zepir {
namespace {

using AccountService = Surgery;

QString marksOf(const Database& db, const Account& account)
{
    const QString number = account[UCTY::hciv];
    return (*db.find(UCTY::hciv, number))[UCTY::hukl] + (*db.find(UCTYVYK::hciv, number))[UCTYVYK::vukl] +
           (*db.find(UCTYLEKY::hciv, number))[UCTYLEKY::lukl];
}

TEST_F(AccountService, OpensAnAccountFromTheCardWithItsFirstLine)
{
    station.add(Account().set(UCTY::hciv, "0000002"));
    const Patient patient =
        station.add(Patient().set(KARTA::hpoj, "201").set(KARTA::htyp, "4").set(KARTA::pojistka, "P7"));
    const Account account = accounts.write(accounts.draft(patient), ProcedureEntry{0, today, "09119", 3}).orThrow();

    EXPECT_EQ(QStringList({account[UCTY::hciv], account[UCTY::hico], account[UCTY::htyp], account[UCTY::hcip],
                           account[UCTY::hodb], account[UCTY::hpridg], account[UCTY::lekar]})
                  .join(u' '),
              "0000004 20100001 4 P7 001 Z000 MUDr.Lékař");
    EXPECT_EQ(totalOf(account), 105 + 24);
    const auto line = db.find(UCTYVYK::hciv, "0000004").value();
    EXPECT_EQ(line[UCTYVYK::id_hlava], patient[KARTA::id]);
    EXPECT_EQ(line[UCTYVYK::vodb], "001");
}

TEST_F(AccountService, ARefusedLineOpensNoAccountAndCostsNoNumber)
{
    const Account draft = accounts.draft(addPatient());
    const std::pair<ProcedureEntry, const char*> cases[] = {
        {{0, today, "99999"}, "Výkon 99999 není"},
        {{0, today, ""}, "musí být vyplněn"},
        {{0, today, "09543", 0}, "1 až 9"},
        {{0, today, "09543", 10}, "1 až 9"},
        {{0, QDate(), "09543"}, "Datum"},
        {{0, today, "09543", 1, "999"}, "Odbornost 999"},
        {{0, today, "09543", 1, "", "X1"}, "Diagnóza X1"},
    };
    for (const auto& [entry, text] : cases)
        EXPECT_THAT(accounts.write(draft, entry).error().text, HasText(text));
    EXPECT_FALSE(accounts.write(draft, DrugEntry{0, today, "3", "0012345"}));
    EXPECT_FALSE(accounts.write(draft, DrugEntry{0, today, "1", "0012345", 5000}));
    EXPECT_FALSE(db.rows<UCTY>().exists());
    EXPECT_EQ(fconfig.cZibPoslAmb(), "0000000");
}

TEST_F(AccountService, TheProceduresRateGoesBeforeTheDoctorsAndThatBeforeTheInsurers)
{
    const auto price = [&](const char* insurer) {
        return accounts.tariff().priceProcedure("09543", 1, insurer)->cenbod;
    };
    EXPECT_EQ(price("111"), 220);
    uconfig.cZibSazPoj[3].set("111");
    uconfig.nZibSazBod[3].set("1.25"_d);
    EXPECT_EQ(price("111"), 250);
    station.add(RecordOf<VYKONY>()
                    .set(VYKONY::kod, "09543")
                    .set(VYKONY::pojistov, "111")
                    .set(VYKONY::bod, 101)
                    .set(VYKONY::cenbod, "0.95"_d));
    EXPECT_EQ(price("111"), "95.95"_d);
    EXPECT_EQ(price("201"), 200);
    EXPECT_FALSE(accounts.tariff().priceProcedure("09543", 1, "999"));
}

TEST(Reimbursement, FollowsTheCodeOfTheLine)
{
    auto drug = RecordOf<LEKY>().set(LEKY::max, 1).set(LEKY::max2, 2);
    EXPECT_EQ(reimbursementOf(drug, ItemList::Leky, "Z"), 1);
    EXPECT_EQ(reimbursementOf(drug.set(LEKY::leg2, "Z"), ItemList::Leky, "Z"), 2);
    const auto device = RecordOf<SZM>().set(SZM::max, 1).set(SZM::uhr2, 2).set(SZM::uhr3, 3);
    for (const auto& [code, paid] : {std::pair("", 1), {"Z", 2}, {"T", 3}})
        EXPECT_EQ(reimbursementOf(device, ItemList::Szm, code), paid);
}

TEST_F(AccountService, ALineIsDatedNeitherAfterTheWorkingDayNorBeforeTheBirth)
{
    const Account account = addAccount(addPatient());
    const QDate born(1980, 1, 1); // as the birth number tells, the card giving no date
    const struct {
        QDate day;
        QString refusal;
    } days[] = {
        {today.addDays(1), "Datum řádku účtu 06.04.2025 nemůže být pozdější než pracovní datum 05.04.2025."},
        {born.addDays(-1), "Datum řádku účtu 31.12.1979 nemůže předcházet datu narození pacienta 01.01.1980."},
    };
    for (const auto& [day, refusal] : days) {
        EXPECT_EQ(accounts.write(account, ProcedureEntry{0, day, "09543"}).error().text, refusal);
        EXPECT_EQ(accounts.write(account, DrugEntry{0, day, "1", "0012345", 1}).error().text, refusal);
    }
    EXPECT_EQ(db.rows<UCTYVYK>().count(), 1);
    EXPECT_EQ(db.rows<UCTYLEKY>().count(), 1);
}

TEST_F(AccountService, AHeaderIsNeverStoredBeforeTheMonthOfItsLines)
{
    const QDate december(2024, 12, 28);
    const QDate january(2025, 1, 1);
    const QString refused = "Účet s datem 28.12.2024 nemůže mít řádek z pozdějšího měsíce (01.01.2025).";
    Account account = addAccount(addPatient(), january);

    EXPECT_THAT(accounts.changeHeader(Account(account).set(UCTY::hdat, december)).error().text, HasText(refused));
    EXPECT_EQ(stored(account)[UCTY::hdat], january);
    // Any day of the month is the month's.
    ASSERT_OK(accounts.changeHeader(Account(account).set(UCTY::hdat, QDate(2025, 1, 31))));

    account = addAccount(addPatient("Nová Eva", "85-51-01/1233"), december);
    ProcedureEntry late = ProcedureEntry::of(*db.matching(UCTYVYK::hciv, account[UCTY::hciv]).first());
    late.vdat = january;
    EXPECT_THAT(accounts.write(account, late).error().text, HasText(refused));
    late.id = 0;
    EXPECT_THAT(accounts.write(account, late).error().text, HasText(refused));
    EXPECT_THAT(accounts.write(account, DrugEntry{0, january, "1", "0012345", 1}).error().text, HasText(refused));
    EXPECT_THAT(db.transact([&] {
                      Account taken = accounts.take(account);
                      accounts.addLines(taken,
                                        {RecordOf<UCTYVYK>().set(UCTYVYK::vdat, january).set(UCTYVYK::vkod, "09543")});
                  })
                    .error()
                    .text,
                HasText(refused));
    EXPECT_EQ(db.matching(UCTYVYK::vdat, january).count(), 1);
    EXPECT_EQ(db.matching(UCTYLEKY::ldat, january).count(), 1);
    ASSERT_OK(accounts.write(account, ProcedureEntry{0, QDate(2024, 12, 31), "09543"}));
}

TEST_F(AccountService, ChoosesTheWorkplaceByInsurerAndSpecialty)
{
    auto insurer =
        RecordOf<POJISTOV>().set(POJISTOV::icozar, "A").set(POJISTOV::icozar2, "B").set(POJISTOV::pojodb2, "014");
    station.add(insurer.set(POJISTOV::kod, "205"));
    station.add(insurer.set(POJISTOV::kod, "207").set(POJISTOV::pojodb1, "001"));
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"207", "001", "A"}, {"207", "014", "B"}, {"207", "002", ""}, {"205", "002", "A"}, {"999", "001", ""}};
    for (const auto& [code, specialty, workplace] : cases)
        EXPECT_EQ(accounts.tariff().dejicozar(code, specialty), workplace) << code << specialty;
}

TEST_F(AccountService, TotalsFollowEveryChange)
{
    Account account = addAccount(addPatient());
    EXPECT_EQ(totalOf(account), 321);

    auto entry = ProcedureEntry::of(*db.rows<UCTYVYK>().first());
    entry.vpoc = 2;
    ASSERT_OK(accounts.write(account, entry));
    EXPECT_EQ(totalOf(account), 541);
    ASSERT_OK(accounts.write(account, DrugEntry{0, today, "1", "0012345", 1, kApprovedPrice, 9}));
    ASSERT_OK(accounts.remove(*db.rows<UCTYLEKY>().first()));
    EXPECT_EQ(totalOf(account), 449);

    ASSERT_OK(accounts.changeHeader(account.set(UCTY::hpoj, "201").set(UCTY::hodb, "014").set(UCTY::eico, "12345678")));
    account = stored(account);
    EXPECT_EQ(account[UCTY::hcelkem], 409);
    EXPECT_EQ(account[UCTY::hico] + account[UCTY::eodb], "20100001001");
    EXPECT_EQ(account[UCTY::edat], today);
    EXPECT_EQ((*db.rows<UCTYVYK>().first())[UCTYVYK::vodb], "014");
}

TEST_F(AccountService, AnAccountThatWasJustClosedOrIsAnotherDoctorsTakesNoChange)
{
    const Account seenOpen = addAccount(addPatient());
    const auto refusesAll = [&](const char* why) {
        EXPECT_THAT(accounts.write(seenOpen, ProcedureEntry{0, today, "09119"}).error().text, HasText(why));
        EXPECT_FALSE(accounts.write(seenOpen, DrugEntry{0, today, "1", "0012345"}));
        EXPECT_FALSE(accounts.remove(*db.rows<UCTYVYK>().first()));
        EXPECT_FALSE(accounts.changeHeader(Account(seenOpen).set(UCTY::hpoj, "201")));
        EXPECT_FALSE(accounts.remove(seenOpen));
        EXPECT_EQ(totalOf(seenOpen), 321);
    };
    ASSERT_OK(Accounts(station.otherStation()).setClosed(seenOpen[UCTY::hciv], true));
    EXPECT_EQ(marksOf(db, seenOpen), "XXX");
    refusesAll("uzavřen");

    ASSERT_OK(accounts.setClosed(seenOpen[UCTY::hciv], false));
    uconfig.cZibLekar.set("MUDr. Jiná");
    refusesAll("jinému lékaři");
    EXPECT_FALSE(accounts.setClosed(seenOpen[UCTY::hciv], true));
}

TEST_F(AccountService, ALockedHeaderLeavesTheLinesAsTheyWere)
{
    const Account account = addAccount(addPatient());
    Cursor editor = station.otherStation().cursor<UCTY>();
    ASSERT_TRUE(editor.lock());
    EXPECT_FALSE(accounts.write(account, ProcedureEntry{0, today, "09119"}));
    EXPECT_FALSE(accounts.setClosed(account[UCTY::hciv], true));
    EXPECT_EQ(db.rows<UCTYVYK>().count(), 1);
    EXPECT_EQ(marksOf(db, account), "");
}

TEST_F(AccountService, TodaysCareGoesOnThisMonthsOpenAccountWithTheCardsInsurer)
{
    Patient patient = addPatient();
    addAccount(patient, QDate(2025, 3, 31));
    EXPECT_FALSE(accounts.accountFor(patient, today));
    const Account april = addAccount(patient, QDate(2025, 4, 1));
    EXPECT_EQ(accounts.accountFor(patient, today).value()[UCTY::hciv], april[UCTY::hciv]);
    EXPECT_FALSE(accounts.accountFor(patient.set(KARTA::hpoj, "201"), today));
}

TEST_F(AccountService, ReopensOnlyTheDoctorsAccountsOfThePeriodAndInsurer)
{
    Patient patient = addPatient();
    const auto closed = [&](QDate day) {
        const Account account = addAccount(patient, day);
        accounts.setClosed(account[UCTY::hciv], true).orThrow();
        return account;
    };
    const Account wanted = closed(QDate(2025, 3, 31));
    closed(QDate(2025, 4, 1));
    db.update(stored(closed(QDate(2025, 3, 1))).set(UCTY::lekar, "MUDr. Jiná"));
    patient.set(KARTA::hpoj, "201");
    closed(QDate(2025, 3, 1));

    EXPECT_EQ(*accounts.reopen(QDate(2025, 3, 1), QDate(2025, 3, 31), "111"), 1);
    EXPECT_EQ(marksOf(db, wanted), "");
    EXPECT_EQ(db.matching(UCTYVYK::vukl, "X").count(), 3);
}

TEST_F(AccountService, DeletingSubmittedAccountsLeavesTheOpenOnesAndNoOrphans)
{
    const Patient patient = addPatient();
    const Account open = addAccount(patient, QDate(2019, 1, 1));
    for (const QDate day : {QDate(2020, 12, 31), QDate(2021, 1, 1)})
        ASSERT_OK(accounts.setClosed(addAccount(patient, day)[UCTY::hciv], true));
    station.add(RecordOf<UCTYVYK>().set(UCTYVYK::hciv, "0000100"));

    EXPECT_EQ(*accounts.removeSubmitted(QDate(2020, 12, 31)), 1);
    EXPECT_EQ(totalOf(open), 321);
    EXPECT_FALSE(accounts.find("0000004"));
    EXPECT_EQ(db.rows<UCTYVYK>().count(), 2);
    EXPECT_EQ(db.rows<UCTYLEKY>().count(), 2);
}

TEST_F(AccountService, ARemovalCutShortLeavesWholeAccountsAndTheNextOpeningFinishesIt)
{
    // More submitted accounts than one portion takes, each with a line of each kind, and every tenth one open.
    constexpr int kAccounts = 2'600;
    ASSERT_OK(db.transact([&] {
        for (int number = 1; number <= kAccounts; ++number) {
            const QString hciv = QString::number(number).rightJustified(7, u'0');
            db.append(Account()
                          .set(UCTY::id, number)
                          .set(UCTY::hciv, hciv)
                          .set(UCTY::hdat, QDate(2020, 6, 1))
                          .set(UCTY::hukl, number % 10 ? "X" : ""));
            db.append(RecordOf<UCTYVYK>().set(UCTYVYK::id, number).set(UCTYVYK::hciv, hciv));
            db.append(RecordOf<UCTYLEKY>().set(UCTYLEKY::id, number).set(UCTYLEKY::hciv, hciv));
        }
    }));
    station.handedOut(accountSeries(), zeroPadded(kAccounts, 7));
    const auto expectWholeAccounts = [&] {
        const qint64 accounts = db.rows<UCTY>().count();
        EXPECT_EQ(db.rows<UCTY>().where([](const Account& account) { return account[UCTY::hukl].isEmpty(); }).count(),
                  kAccounts / 10);
        EXPECT_EQ(db.rows<UCTYVYK>().count(), accounts);
        EXPECT_EQ(db.rows<UCTYLEKY>().count(), accounts);
        for (const auto& line : db.rows<UCTYVYK>())
            ASSERT_TRUE(db.find(UCTY::hciv, line[UCTYVYK::hciv])) << line[UCTYVYK::hciv].toStdString();
    };

    const quint32 seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);
    for (int cut = 0; cut < 3; ++cut) {
        ChildProcess child([&](const auto& signal) {
            // Nobody would answer a question about a busy lock.
            QTimer::singleShot(0, ChildProcess::crash);
            station.openAnew();
            signal();
            Accounts(station.db()).removeSubmitted(QDate(2020, 12, 31)).orThrow();
            ChildProcess::hang();
        });
        ASSERT_TRUE(child.waitForSignal());
        QThread::msleep(random.bounded(300));
        child.kill();
        expectWholeAccounts();
    }

    ASSERT_OK(oApp.oFConfig.dejkonfig());
    const qint64 left = db.rows<UCTY>().count();
    // Cut between portions, the day stays asked for; cut before it was asked for, or after the last portion, either.
    if (left > kAccounts / 10 && left < kAccounts)
        EXPECT_TRUE(fconfig.dZibVymazUctDo().isValid()) << "asked for until it is done";
    if (fconfig.dZibVymazUctDo().isValid())
        EXPECT_EQ(*accounts.finishRemoval(), left - kAccounts / 10);
    else
        ASSERT_OK(accounts.removeSubmitted(QDate(2020, 12, 31)));
    EXPECT_EQ(db.rows<UCTY>().count(), kAccounts / 10);
    expectWholeAccounts();
    EXPECT_FALSE(fconfig.dZibVymazUctDo().isValid());
    EXPECT_EQ(*accounts.finishRemoval(), 0);
}

TEST_F(AccountService, ADentalPracticeHandsOverItsProductsOnceADay)
{
    fconfig.cZibLicZepir.set("D");
    station.add(RecordOf<STOMAGDO>().set(STOMAGDO::kod, "0081234").set(STOMAGDO::max, 300));
    Account account = accounts.draft(addPatient());
    for (int product = 0; product < 2; ++product)
        account = accounts.write(account, DrugEntry{0, today, "4", "0081234"}).orThrow();
    EXPECT_EQ(db.matching(UCTYVYK::vkod, "00974").sum(UCTYVYK::vpoc), 1);
    EXPECT_EQ(totalOf(account), 600);
    // The handing over is billed under the account's specialty, and its tariff need not list it.
    const auto handing = db.matching(UCTYVYK::vkod, "00974").first().value();
    EXPECT_EQ(handing[UCTYVYK::vodb], account[UCTY::hodb]);
    EXPECT_FALSE(db.find(VYKONY::kod, "00974"));
    QStringList skipped;
    ASSERT_OK(reprice(db, {.procedures = true, .drugs = true, .from = today, .to = today},
                      {.skipped = [&](const QString& line) { skipped << line; }}));
    EXPECT_THAT(skipped, testing::IsEmpty());
    EXPECT_EQ(totalOf(account), 600);

    // A dental product whose list demands a tooth is stored only with one, whichever way it comes.
    db.matching(STOMAGDO::kod, "0081234").update([](auto& product) {
        product.set(STOMAGDO::pvk, "A").set(STOMAGDO::pvz, "A");
    });
    const auto refused = accounts.write(account, DrugEntry{0, today, "4", "0081234"});
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().text, HasText("Kód 0081234 má povinné vyplnění kvadrantu."));
    EXPECT_OK(accounts.write(account, DrugEntry{.ldat = today, .ltyp = "4", .lkod = "0081234", .lokalita = "36"}));
    EXPECT_EQ(db.rows<UCTYLEKY>().count(), 3);
}

TEST_F(AccountService, NumbersSheetsAndReceipts)
{
    station.add(RecordOf<POKLAD>().set(POKLAD::doklad, "0000000001"));
    EXPECT_EQ(dejcispok(db), "0000000002");
    EXPECT_EQ(dejcislo(db), "0000001");
}

} // namespace
} // namespace zepir
