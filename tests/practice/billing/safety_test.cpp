#include "practice/accounts/accounts.h"
#include "practice/billing/batch_test.h"
#include "practice/billing/file_calls.h"
#include "practice/billing/format/file_reader.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"
#include "tables/karta.h"
#include "tables/vykony.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace zepir {
namespace {

class Safety : public BatchTest {
protected:
    QStringList filesWritten() const
    {
        QStringList names;
        for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            names << it.nextFileInfo().fileName();
        names.sort();
        return names;
    }

    void expectNothingBilled(const Status& result, const QString& reason, int accounts) const
    {
        ASSERT_FALSE(result);
        EXPECT_THAT(result.error().text, HasText(reason));
        EXPECT_EQ(openAccounts(), accounts);
        EXPECT_EQ(station.db().rows<FAKTURY>().count() + station.db().rows<DAVKY>().count(), 0);
        EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000000") << "an invoice number spent by a run that was not recorded";
    }

    void addAccounts(int count, int lines)
    {
        ASSERT_OK(station.db().transact([&] {
            for (int id = 1; id <= count; ++id) {
                station.db().append(account(2 * id, id % 2 ? "111" : "211").set(UCTY::id, id));
                for (int line = 0; line < lines; ++line)
                    station.db().append(procedure(2 * id).set(UCTYVYK::id, id * lines + line));
            }
        }));
        station.handedOut(accountSeries(), zeroPadded(2 * count, 7));
    }
};

TEST_F(Safety, AFileThatCannotBeWrittenLeavesEarlierFilesWhole)
{
    addAccounts(2, 1);
    folder.write("SPRAVCE/D_2025_03_P/KDAVKA.111", "earlier");
    folder.write("SPRAVCE/D_2025_03_P_2/FDAVKA.211/in the way", "");

    expectNothingBilled(bill(), "Nemohu vytvořit soubor " + folder / "SPRAVCE/D_2025_03_P_2/FDAVKA.211", 2);
    EXPECT_EQ(filesWritten(), (QStringList{"KDAVKA.111", "in the way"}));
    EXPECT_EQ(file("KDAVKA.111"), "earlier");
    // Refused before anything is stored, it spends no batch number either.
    EXPECT_EQ(fconfig.nZibPoslDavka(), 1);
}

TEST_F(Safety, ARunWithoutCareForAnInsurerKeepsItsEarlierFile)
{
    addBillable(account(2));
    ASSERT_OK(bill());
    const QByteArray earlier = file("KDAVKA.111");

    // Nothing to bill, so no invoice of nothing either.
    options.scope.insurers = {"111"};
    const Status nothing = bill();
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().text,
              "Za období 03/2025 není pro zadané podmínky co vyúčtovat. Nová dávka se nevytváří.");
    EXPECT_EQ(file("KDAVKA.111"), earlier);
    EXPECT_EQ(station.db().rows<DAVKY>().count(), 1);
    EXPECT_EQ(station.db().rows<FAKTURY>().count(), 1);
}

TEST_F(Safety, NoRunWritesOverABatchFileOrIntoAFolderThatAnOverviewPointsInto)
{
    auto billed = [&, number = 0]() mutable {
        addBillable(account(number += 2));
        bill().orThrow();
        const auto row = *station.db().rows<DAVKY>().last();
        return QDir(folder.path()).relativeFilePath(QFileInfo(row[DAVKY::kdavka]).path());
    };
    EXPECT_EQ(billed(), "SPRAVCE/D_2025_03_P");
    const QByteArray first = file("KDAVKA.111") + file("FDAVKA.111");

    // Unsent, handed over, another's, or gone from the folder that an overview still names.
    EXPECT_EQ(billed(), "SPRAVCE/D_2025_03_P_2");
    station.db().update(station.db().rows<DAVKY>().last()->set(DAVKY::odeslana, kDay));
    EXPECT_EQ(billed(), "SPRAVCE/D_2025_03_P_3");
    folder.write("SPRAVCE/D_2025_03_P_4/fdavka.211", "another's");
    EXPECT_EQ(billed(), "SPRAVCE/D_2025_03_P_5");
    for (const char* name : {"KDAVKA.111", "FDAVKA.111"})
        ASSERT_OK(eraseFile(folder / "SPRAVCE/D_2025_03_P_5/" + name));
    brokenOnPurpose = "batch files removed by hand";
    EXPECT_EQ(billed(), "SPRAVCE/D_2025_03_P_6");

    EXPECT_EQ(file("KDAVKA.111") + file("FDAVKA.111"), first);
    EXPECT_EQ(folder.read("SPRAVCE/D_2025_03_P_4/fdavka.211"), "another's");
    EXPECT_EQ(feedback.questions, QStringList());
}

TEST_F(Safety, AFullDiskLeavesNoFile)
{
    addAccounts(20, 1000);
    // Room for the settings, but not for a batch file.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const rlimit limit{250'000, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The tests that follow in this process write freely again.
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });

    expectNothingBilled(bill(), "Nemohu vytvořit soubor", 20);
    EXPECT_THAT(bill().error().text, testing::AllOf(HasText("na disku není dost místa"),
                                                    HasText("Dávka nebyla zaznamenána a žádný účet nebyl uzavřen")));
    EXPECT_EQ(filesWritten(), QStringList());
}

TEST_F(Safety, AnAmountTooWideNamesItsAccount)
{
    addBillable(account(2));
    addAccount(account(4, "211"));
    for (int id = 100; id <= 200; ++id)
        station.db().append(procedure(4).set(UCTYVYK::id, id).set(UCTYVYK::vbod, 99'999));

    expectNothingBilled(bill(), "Účet 0000004", 2);
    EXPECT_EQ(filesWritten(), QStringList());
}

TEST_F(Safety, RowsThatCannotBeStoredLeaveTheAccountsOpen)
{
    addBillable(account(2));
    station.db().append(RecordOf<DAVKYR>().set(DAVKYR::id, oApp.oUniq->dejlastid("DAVKYR") + 1));
    const Status billed = bill();
    expectNothingBilled(billed, "Nepodařilo se uložit změny!", 1);
    EXPECT_THAT(billed.error().text, HasText("Dávka nebyla zaznamenána a žádný účet nebyl uzavřen"));
    EXPECT_EQ(filesWritten(), QStringList());
}

TEST_F(Safety, AnAccountOfAnOriginalBatchIsBilledAgainOnlyByACorrectiveOne)
{
    addBillable(account(2));
    station.add(drug(2));
    addBillable(account(4, "211"));
    ASSERT_OK(bill());
    station.db().update(station.db().rows<DAVKY>().first()->set(DAVKY::odeslana, QDate(2025, 4, 7)));
    const QString invoice = uconfig.cZibPoslFakt();
    const int batch = fconfig.nZibPoslDavka().toInt();
    ASSERT_EQ(*Accounts(station.db()).reopen(QDate(2025, 3, 1), QDate(2025, 3, 31), ""), 2);

    // Whatever path leads to the writing, it refuses them, and spends no number.
    {
        const RunLock lock = RunLock::take(station.db()).orThrow();
        WorkingSet set = select(station.db());
        const Status refused = writeMonthlyBatch(batchOf(set.accounts), lock, feedback, &set);
        ASSERT_FALSE(refused);
        EXPECT_THAT(refused.error().text,
                    testing::AllOf(HasText("Účet 0000002 (Novák Jan): dávka č. 2 pojišťovny 111 za 03/2025, předána "
                                           "07.04.2025"),
                                   HasText("Účet 0000004 (Novák Jan): dávka č. 3 pojišťovny 211 za 03/2025, dosud "
                                           "nepředána"),
                                   HasText("opravnou dávkou")));
    }
    EXPECT_EQ(uconfig.cZibPoslFakt(), invoice);
    EXPECT_EQ(fconfig.nZibPoslDavka(), batch);
    EXPECT_EQ(station.db().rows<DAVKY>().count(), 2);
    EXPECT_EQ(openAccounts(), 2);

    options.period.corrective = true;
    ASSERT_OK(bill());
    EXPECT_TRUE(file("KDAVKA.111", "D_2025_03_O").startsWith("DO98"));
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Safety, NoUserNameLeadsOutOfTheBatchFolder)
{
    const auto folderOfUser = [&](const QString& user) {
        return periodFolder({.user = user, .folder = folder.path() + "\\"}, FolderKind::National, {kDay});
    };
    EXPECT_EQ(*folderOfUser("účetní "), folder / "UCETNI/D_2025_03_P");
    EXPECT_EQ(*folderOfUser("../a\\b:"), folder / ".._A_B_/D_2025_03_P");
    EXPECT_FALSE(folderOfUser(" .."));
}

TEST_F(Safety, OneRunAtATimeAndItsAccountsAreKeptFromOthers)
{
    addBillable(account(2));
    const Database other = station.otherStation();
    {
        const RunLock lock = *RunLock::take(station.db());
        const WorkingSet set = select(station.db());
        EXPECT_THAT(RunLock::take(other).error().text, HasText("jiný uživatel"));
        EXPECT_FALSE(other.cursor<UCTY>().lock());
    }
    auto edited = other.cursor<UCTY>();
    ASSERT_TRUE(edited.lock());
    EXPECT_OK(RunLock::take(other));
    const auto refused = WorkingSet::select(station.db(), {}, {}, WorkingSet::Purpose::Billing, feedback);
    EXPECT_THAT(refused.error().text, HasText("0000002"));
    EXPECT_EQ(select(station.db(), WorkingSet::Purpose::Checking).accounts.size(), 1u);
}

TEST_F(Safety, TheCardCannotWriteToAnAccountThatIsBeingBilled)
{
    addBillable(account(2));
    Accounts elsewhere(station.otherStation());
    const Account head = *elsewhere.find("0000002");
    const auto line = ProcedureEntry::of(*station.db().rows<UCTYVYK>().first());
    ASSERT_OK(elsewhere.write(head, line));

    const WorkingSet set = select(station.db());
    EXPECT_THAT(elsewhere.write(head, line).error().text, HasText("S účtem č. 0000002 se právě pracuje"));
    EXPECT_FALSE(elsewhere.write(head, ProcedureEntry{.vdat = kDay, .vkod = "09543"}));
    EXPECT_EQ(station.db().rows<UCTYVYK>().count(), 1);
}

TEST_F(Safety, ALargeRunLeavesTheOtherAccountsFree)
{
    addAccounts(1200, 0);
    options.scope.insurers = {"111"};
    const WorkingSet set = select(station.db());
    auto elsewhere = station.otherStation().cursor<UCTY>();
    EXPECT_FALSE(elsewhere.lockRow(1199));
    EXPECT_TRUE(elsewhere.lockRow(1200));
}

TEST_F(Safety, WhatIsAddedDuringTheRunIsBilledByTheNext)
{
    addBillable(account(2));
    addBillable(account(4));
    {
        WorkingSet set = select(station.db());
        station.otherStation().append(procedure(2).set(UCTYVYK::id, 99).set(UCTYVYK::vbod, 7));
        addBillable(account(6));
        ASSERT_OK(writeMonthlyBatch(batchOf(set.accounts), *RunLock::take(station.db()), feedback));
        ASSERT_OK(set.close(feedback));
    }
    EXPECT_EQ(readKdavka(file("KDAVKA.111"))[0]["Body"], "400");
    // The account stands in the first batch: the next original one leaves it open, for a corrective one.
    ASSERT_OK(bill());
    EXPECT_EQ(readKdavka(file("KDAVKA.111", "D_2025_03_P_2"))[0]["Body"], "200");
    ASSERT_EQ(feedback.questions.size(), 1);
    EXPECT_THAT(feedback.questions[0],
                HasText("Účet 0000002 (Novák Jan): dávka č. 2 pojišťovny 111 za 03/2025, dosud nepředána"));
    EXPECT_EQ(openAccounts(), 1);
    options.period.corrective = true;
    ASSERT_OK(bill());
    EXPECT_EQ(readKdavka(file("KDAVKA.111", "D_2025_03_O"))[0]["Body"], "7");
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Safety, CountersComeFromTheStoreAndNoOtherIsWrittenBack)
{
    addBillable(account(2));
    config elsewhere = oApp.oFConfig;
    elsewhere.set(fconfig.nZibPoslDavka, 40);
    elsewhere.set(fconfig.cZibPoslPoklad, "0000000077");
    ASSERT_OK(elsewhere.ulozkonfig(true));
    ASSERT_OK(bill());

    ASSERT_OK(oApp.oFConfig.dejkonfig());
    EXPECT_EQ(readKdavka(file("KDAVKA.111"))[0]["Číslo dávky"], "41");
    EXPECT_EQ(fconfig.nZibPoslDavka(), 41);
    EXPECT_EQ(fconfig.cZibPoslPoklad(), "0000000077");
}

/// Runs cut off at random moments, or stopped by a full disk, each followed by what the next run finds.
class Interrupted : public Safety {
protected:
    /// Adds open accounts of the month that the next run bills.
    void addMonth(int accounts)
    {
        ASSERT_OK(station.db().transact([&] {
            for (int added = 0; added < accounts; ++added, ++accounts_) {
                const int number = 2 * accounts_;
                station.db().append(account(number, number % 4 ? "111" : "211").set(UCTY::id, accounts_));
                for (int line = 0; line < 5; ++line)
                    station.db().append(procedure(number).set(UCTYVYK::id, 5 * accounts_ + line));
            }
        }));
        station.handedOut(accountSeries(), zeroPadded(2 * (accounts_ - 1), 7));
    }

    /// Bills in a process of its own, cut off by `stop` before it starts; true when the run went to its end.
    bool billElsewhere(const std::function<void()>& stop)
    {
        const qint64 before = station.db().rows<DAVKY>().count();
        const pid_t child = fork();
        if (child == 0) {
            const Database database = station.otherStation();
            stop();
            _exit(bill(database) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || WIFEXITED(status)) << status;
        // What the next run finds: a month is billed again until its batch is stored.
        EXPECT_OK(settleRuns(station.db()));
        if (station.db().rows<DAVKY>().count() > before) {
            options.period = {options.period.month.addMonths(1)};
            return true;
        }
        return false;
    }

    /// The overview, the batch folder and the accounts agree: each overview row's numbers are those of its files,
    /// no file has a name that no row gives it, and each account is in exactly one finished batch, closed, or open and
    /// in none.
    void expectAgreement()
    {
        QMap<QString, int> batchesOfAccount;
        QStringList recorded;
        for (const auto& row : station.db().rows<DAVKY>()) {
            SCOPED_TRACE(row[DAVKY::kdavka].toStdString());
            recorded << QFileInfo(row[DAVKY::kdavka]).absoluteFilePath()
                     << QFileInfo(row[DAVKY::fdavka]).absoluteFilePath();
            QStringList batchNumbers;
            for (const ReadRecord& record : readKdavka(readFile(row[DAVKY::kdavka]).orThrow())) {
                if (record.line.startsWith('D'))
                    batchNumbers << QString::number(record["Číslo dávky"].toInt());
                if (record.line.startsWith('A'))
                    ++batchesOfAccount[record["Číslo dokladu"]];
            }
            QStringList stored;
            for (const auto& batch : station.db().matching(DAVKYR::id_hlava, row[DAVKY::id]))
                stored << QString::number(batch[DAVKYR::posldavka].toInt());
            EXPECT_EQ(batchNumbers, stored);

            const auto invoice = readFdavka(readFile(row[DAVKY::fdavka]).orThrow());
            ASSERT_GT(invoice.size(), 1);
            EXPECT_EQ(invoice[1]["Číslo faktury"].toLongLong(), row[DAVKY::fakcislo].toLongLong());
            EXPECT_EQ(station.db().matching(FAKTURY::doklad, row[DAVKY::fakcislo]).count(), 1);
        }
        EXPECT_EQ(station.db().rows<FAKTURY>().count(), station.db().rows<DAVKY>().count());

        QStringList named;
        for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            named << it.nextFileInfo().absoluteFilePath();
        recorded.sort();
        named.sort();
        EXPECT_EQ(named, recorded) << "only the files of stored batches, under their names";

        for (const auto& head : station.db().rows<UCTY>()) {
            const int expected = head[UCTY::hukl].isEmpty() ? 0 : 1;
            ASSERT_EQ(batchesOfAccount.value(head[UCTY::hciv]), expected) << head[UCTY::hciv].toStdString();
        }
        EXPECT_EQ(station.db().matching(UCTYVYK::vukl, "X").count(),
                  5 * (station.db().rows<UCTY>().count() - openAccounts()));
    }

    int accounts_ = 1;
};

TEST_F(Interrupted, KilledAtRandomMomentsEveryBatchIsWholeOrNotThere)
{
    addMonth(60);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(billElsewhere([] {}));
    const qint64 wholeRun = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    expectAgreement();

    const quint32 seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);
    int kills = 0;
    for (int runs = 0; kills < 40 && runs < 400; ++runs) {
        if (openAccounts() == 0)
            addMonth(60);
        const qint64 microseconds = 1 + random.bounded(qint64(wholeRun * 5 / 4));
        const bool finished = billElsewhere([=] {
            const itimerval deadline{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000}};
            setitimer(ITIMER_REAL, &deadline, nullptr);
        });
        kills += !finished;
        expectAgreement();
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(kills, 40);

    // The next month bills what is open, and nothing twice.
    addMonth(10);
    ASSERT_TRUE(billElsewhere([] {}));
    expectAgreement();
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(Interrupted, CutOffAtAnyCallTheInvoiceNumbersGoOnFromTheLastRecordedOne)
{
    file_calls::CallTrap& trap = file_calls::callTrap;
    const auto trapGuard = qScopeGuard([&] { trap = {}; });
    // Every call on the batch's files, and in the database's folder: the database, the configuration with the
    // counters, and the run's journal.
    trap = {.folder = QFile::encodeName(folder.path()).toStdString(),
            .database = QFile::encodeName(QFileInfo(station.db().path()).absolutePath() + '/').toStdString(),
            .vanish = [] { _exit(3); }};
    addMonth(4);
    trap.armed = true;
    ASSERT_OK(bill());
    trap.armed = false;
    options.period = {options.period.month.addMonths(1)};
    const int calls = trap.seen;
    ASSERT_GT(calls, 30);

    const auto storedCounter = [] {
        const std::optional<Value> stored = liveConfig(Level::User).dejhodnotu(uconfig.cZibPoslFakt);
        return stored ? as<QString>(*stored) : QString();
    };
    int killed = 0;
    for (int at = 1; at <= calls; ++at) {
        SCOPED_TRACE(QString("call %1 of %2").arg(at).arg(calls).toStdString());
        if (openAccounts() == 0)
            addMonth(4);
        killed += !billElsewhere([at] {
            trap.seen = 0;
            trap.at = at;
            trap.armed = true;
        });
        expectAgreement();
        // What the practice recorded holds each number once, one after another, and the counter its last.
        QStringList numbers;
        for (const auto& invoice : station.db().rows<FAKTURY>())
            numbers << invoice[FAKTURY::doklad];
        numbers.sort();
        for (int i = 0; i < numbers.size(); ++i)
            ASSERT_EQ(numbers[i], zeroPadded(i + 1, 10));
        EXPECT_EQ(storedCounter(), zeroPadded(int(numbers.size()), 10));
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(killed, calls / 2);
}

namespace {

/// The practice's folder, for a trap that has only a function to call.
std::string practiceFolder;

QStringList asidesInPractice()
{
    return QDir(QString::fromStdString(practiceFolder)).entryList({".~*.tmp"}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST_F(Interrupted, AKillAtTheJournalsRewriteLeavesNothingOfItAsideOnceTheNextRunHoldsTheLock)
{
    file_calls::CallTrap& trap = file_calls::callTrap;
    const auto trapGuard = qScopeGuard([&] { trap = {}; });
    practiceFolder = QFile::encodeName(QFileInfo(station.db().path()).absolutePath()).toStdString();
    // Another writer's aside in the same folder is not the run's to remove.
    const QString foreign = QFileInfo(station.db().path()).absolutePath() + "/.~1x2y3z.tmp";
    ASSERT_OK(writeFile(foreign, "jiný zápis"));
    trap = {.folder = QFile::encodeName(folder.path()).toStdString(),
            .database = practiceFolder + '/',
            .at = 1,
            // Cut off at the first call that finds the journal's new text aside in the practice's folder.
            .vanish = [] {
                if (asidesInPractice().size() > 1)
                    _exit(3);
                ++file_calls::callTrap.at;
            }};
    addMonth(4);
    EXPECT_FALSE(billElsewhere([] { file_calls::callTrap.armed = true; }));
    trap.armed = false;
    EXPECT_THAT(asidesInPractice(), ::testing::ElementsAre(".~1x2y3z.tmp"));
    expectAgreement();
    EXPECT_TRUE(billElsewhere([] {}));
    expectAgreement();
}

TEST_F(Interrupted, ALargeRunClosesItsAccountsInPartsBetweenWhichOthersSave)
{
    // One line each, so that the run closes more accounts than one transaction does, and soon.
    const int accounts = Closing::kAccountsPerPart + 40;
    addAccounts(accounts, 1);
    const pid_t child = fork();
    if (child == 0) {
        /// Cut off after the first part, once another station has saved a card there, or has failed to.
        struct BetweenParts : Warnings {
            void showStep(const QString& text, int percent) override
            {
                if (text.startsWith("Uzavírám účty") && percent > 0 && percent < 100)
                    _exit(statusOf([&] { elsewhere.append(RecordOf<KARTA>().set(KARTA::jmeno, "Nová")); }) ? 0 : 1);
            }
            Database elsewhere;
        } between;
        between.elsewhere = station.otherStation();
        const Database database = station.otherStation();
        const RunLock lock = RunLock::take(database).orThrow();
        WorkingSet set =
            WorkingSet::select(database, options.scope, options.accounts.days, WorkingSet::Purpose::Billing, between)
                .orThrow();
        _exit(writeMonthlyBatch(batchOf(set.accounts), lock, between, &set) ? 2 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "no other station could save between the parts";

    // Recorded, with its first part closed; the next run's lock closes the rest first.
    EXPECT_EQ(station.db().rows<DAVKY>().count(), 2);
    EXPECT_EQ(openAccounts(), accounts - Closing::kAccountsPerPart);
    const Result<QString> settled = settleRuns(station.db());
    ASSERT_OK(settled);
    EXPECT_THAT(*settled, HasText("Uzavírání účtů minulé dávky bylo přerušeno. Nyní byly uzavřeny všechny její účty."));
    EXPECT_EQ(openAccounts(), 0);
    EXPECT_EQ(station.db().matching(UCTYVYK::vukl, "").count(), 0);
    int billed = 0;
    for (const auto& row : station.db().rows<DAVKY>()) {
        for (const ReadRecord& record : readKdavka(readFile(row[DAVKY::kdavka]).orThrow()))
            billed += record.line.startsWith('A') ? 1 : 0;
    }
    EXPECT_EQ(billed, accounts);
    // Once it is finished, nothing of the run is left to close again.
    station.db().rows<UCTY>().set(UCTY::hukl, "");
    ASSERT_OK(settleRuns(station.db()));
    EXPECT_EQ(openAccounts(), accounts);
}

TEST_F(Interrupted, ABatchOntoAFullDiskIsWholeOrNotThere)
{
    addMonth(300);
    // From no room for a batch file to room for all but the closing marks.
    int failed = 0;
    for (const rlim_t room : {100'000, 400'000, 1'500'000, 3'000'000, 6'000'000}) {
        SCOPED_TRACE(room);
        failed += !billElsewhere([room] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        expectAgreement();
        if (openAccounts() == 0)
            addMonth(300);
    }
    EXPECT_GT(failed, 0);
    ASSERT_TRUE(billElsewhere([] {}));
    expectAgreement();
    EXPECT_EQ(openAccounts(), 0);
}

} // namespace
} // namespace zepir
