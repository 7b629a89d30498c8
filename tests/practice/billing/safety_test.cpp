#include "practice/accounts/accounts.h"
#include "practice/billing/batch_test.h"
#include "practice/billing/format/file_reader.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"
#include "tables/vykony.h"

#include <QDirIterator>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
    }
};

TEST_F(Safety, AFileThatCannotBeWrittenLeavesEarlierFilesWhole)
{
    addAccounts(2, 1);
    folder.write("SPRAVCE/D_2025_03_P/KDAVKA.111", "earlier");
    folder.write("SPRAVCE/D_2025_03_P/FDAVKA.211/in the way", "");

    expectNothingBilled(bill(), "Nemohu vytvořit soubor " + folder / "SPRAVCE/D_2025_03_P/FDAVKA.211", 2);
    EXPECT_EQ(filesWritten(), (QStringList{"KDAVKA.111", "in the way"}));
    EXPECT_EQ(file("KDAVKA.111"), "earlier");
    EXPECT_EQ(fconfig.nZibPoslDavka(), 3);
}

TEST_F(Safety, ARunWithoutCareForAnInsurerKeepsItsEarlierFile)
{
    addBillable(account(2));
    ASSERT_OK(bill());
    const QByteArray earlier = file("KDAVKA.111");

    options.scope.insurers = {"111"};
    ASSERT_OK(bill());
    EXPECT_EQ(file("KDAVKA.111"), earlier);
    EXPECT_EQ((*station.db().rows<DAVKY>().last())[DAVKY::kdavka], "");
}

TEST_F(Safety, ItAsksAboutJustThoseFilesThatWereNotHandedOver)
{
    auto askedAbout = [&, number = 0]() mutable {
        addBillable(account(number += 2));
        addBillable(account(number += 2).set(UCTY::htyp, "4"));
        feedback.questions.clear();
        bill().orThrow();
        return feedback.questions.join("").section("\n\n", 1, 1);
    };
    const auto handOverLast = [&](Field<DAVKY, QDate> day) {
        station.db().update(station.db().rows<DAVKY>().last()->set(day, kDay));
    };

    EXPECT_EQ(askedAbout(), "");
    handOverLast(DAVKY::odeslana);
    EXPECT_EQ(askedAbout(), "E_2025_03_P/KDAVKA.111, E_2025_03_P/FDAVKA.111");
    handOverLast(DAVKY::odeslana);
    handOverLast(DAVKY::odesla_eu);
    EXPECT_EQ(askedAbout(), "");
}

TEST_F(Safety, AFullDiskLeavesNoFile)
{
    addAccounts(20, 1000);
    // Room for the settings, but not for a batch file.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{250'000, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    expectNothingBilled(bill(), "Nemohu vytvořit soubor", 20);
    EXPECT_EQ(filesWritten(), QStringList());
}

TEST_F(Safety, AnAmountTooWideNamesItsAccount)
{
    addBillable(account(2));
    station.add(account(4, "211"));
    for (int id = 100; id <= 200; ++id)
        station.db().append(procedure(4).set(UCTYVYK::id, id).set(UCTYVYK::vbod, 99'999));

    expectNothingBilled(bill(), "Účet 0000004", 2);
    EXPECT_EQ(filesWritten(), QStringList());
}

TEST_F(Safety, RowsThatCannotBeStoredLeaveTheAccountsOpen)
{
    addBillable(account(2));
    station.db().append(RecordOf<DAVKYR>().set(DAVKYR::id, oApp.oUniq->dejlastid("DAVKYR") + 1));
    expectNothingBilled(bill(), "Nepodařilo se uložit změny!", 1);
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
    station.add(RecordOf<VYKONY>().set(VYKONY::kod, "09543").set(VYKONY::bod, 200));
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
    ASSERT_OK(bill());
    EXPECT_EQ(readKdavka(file("KDAVKA.111"))[0]["Body"], "207");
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

TEST_F(Safety, KilledAtAnyMomentNoClosedAccountIsMissingFromAFinishedFile)
{
    addAccounts(100, 5);
    int kills = 0;
    for (int microseconds = 500; openAccounts() > 0; microseconds += microseconds / 8) {
        const pid_t child = fork();
        if (child == 0) {
            const Database database = station.otherStation();
            const itimerval deadline{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000}};
            setitimer(ITIMER_REAL, &deadline, nullptr);
            _exit(bill(database) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0);
        kills += WIFSIGNALED(status);

        int billed = 0;
        for (const QString& name : filesWritten().filter("KDAVKA.")) {
            ASSERT_EQ(readKdavka(file(name)).size(), 1 + 50 * 6);
            billed += 50;
        }
        const qint64 closed = 100 - openAccounts();
        ASSERT_TRUE(closed == 0 || (closed == 100 && billed == 100 && station.db().rows<DAVKY>().exists()));
        ASSERT_EQ(station.db().matching(UCTYVYK::vukl, "X").count(), closed * 5);
        ASSERT_EQ(station.db().rows<DAVKY>().count(), station.db().rows<FAKTURY>().count());
    }
    EXPECT_GT(kills, 0);
}

} // namespace
} // namespace zepir
