#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/accounts/accounts.h"
#include "practice/billing/batch_test.h"
#include "practice/billing/file_calls.h"
#include "practice/billing/format/file_reader.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <ranges>
#include <set>

namespace zepir {
namespace {

class FailingNames : public BatchTest {
protected:
    FailingNames() { trap = {.folder = QFile::encodeName(folder.path()).toStdString()}; }
    ~FailingNames() override { trap = {}; }

    file_calls::NameTrap& trap = file_calls::nameTrap;

    /// A month of accounts for two insurers, billed with the given operations failing.
    Status billMonth(const std::set<int>& failing)
    {
        for (const QString insurer : {"111", "211"})
            addBillable(account(number_ += 2, insurer));
        trap.armed = true;
        trap.seen = 0;
        trap.failing = failing;
        const Status result = bill();
        trap.armed = false;
        return result;
    }

    QStringList namedFiles() const
    {
        QStringList named;
        for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            named << QDir::cleanPath(it.nextFileInfo().absoluteFilePath());
        named.sort();
        return named;
    }

    /// After what the next run finds: the month is billed whole, its files where its rows say and nothing else; or
    /// nothing of it is recorded or closed, and no file of it is left.
    void expectWholeOrNothing(const Status& result, qint64 rowsBefore)
    {
        ASSERT_OK(settleRuns(station.db()));
        QStringList recorded;
        for (const auto& row : station.db().rows<DAVKY>()) {
            for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka}) {
                recorded << QDir::cleanPath(QFileInfo(row[field]).absoluteFilePath());
                EXPECT_TRUE(fileExists(row[field])) << row[field].toStdString();
            }
        }
        recorded.sort();
        EXPECT_EQ(namedFiles(), recorded);
        if (station.db().rows<DAVKY>().count() > rowsBefore) {
            EXPECT_OK(result);
            EXPECT_EQ(openAccounts(), 0);
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(openAccounts(), 2);
        }
    }

    int number_ = 0;
};

TEST_F(FailingNames, EachRenameOrRemovalThatFailsLeavesTheRunWholeOrUndone)
{
    ASSERT_OK(billMonth({}));
    const int operations = trap.seen;
    // The journal written and erased, and four files named.
    ASSERT_EQ(operations, 6);

    for (const std::set<int>& failing : [&] {
             std::vector<std::set<int>> cases;
             for (int at = 1; at <= operations; ++at) {
                 cases.push_back({at});
                 // And the removal that would undo it.
                 cases.push_back({at, at + 1});
             }
             return cases;
         }()) {
        SCOPED_TRACE(testing::PrintToString(failing));
        options.period = {options.period.month.addMonths(1)};
        const qint64 rows = station.db().rows<DAVKY>().count();
        const Status result = billMonth(failing);
        expectWholeOrNothing(result, rows);
        // All but the erasure of the journal come before the commit.
        EXPECT_EQ(bool(result), *failing.begin() == operations);
        if (!result) {
            EXPECT_THAT(result.error().text,
                        testing::AnyOf(HasText("Dávka nebyla zaznamenána a žádný účet nebyl uzavřen."),
                                       HasText("Nemohu vytvořit soubor")));
            // The next run bills it all.
            ASSERT_OK(bill());
            expectWholeOrNothing(Status(), rows);
            EXPECT_EQ(station.db().rows<DAVKY>().count(), rows + 2);
        }
        if (HasFatalFailure())
            return;
    }
}

TEST_F(FailingNames, AJournalLeftByARecordedRunIsSettledBeforeARestoreAndKeepsTheHandedOverFilesAndNumbers)
{
    ASSERT_OK(billMonth({}));
    const int operations = trap.seen;
    // The erasure of the journal, the last call, fails after the commit: the run is recorded.
    options.period = {options.period.month.addMonths(1)};
    ASSERT_OK(billMonth({operations, operations + 1}));
    const QString journal = folderOf(station.db().path()) + ".~davka.run";
    ASSERT_TRUE(fileExists(journal));
    const QStringList handedOver = namedFiles();
    const QString lastInvoice = uconfig.cZibPoslFakt();

    ASSERT_OK(settleBeforeRestore(folderOf(station.db().path())));
    EXPECT_FALSE(fileExists(journal));
    // The restored rows know nothing of the second month; its files are what the insurer holds.
    ASSERT_GT(station.db().matching(DAVKY::mes, "04").remove(), 0);
    ASSERT_GT(station.db().matching(FAKTURY::mes, "04").remove(), 0);
    ASSERT_OK(settleRuns(station.db()));
    EXPECT_EQ(namedFiles(), handedOver);
    EXPECT_EQ(uconfig.cZibPoslFakt(), lastInvoice);
}

TEST_F(FailingNames, AJournalLeftByARecordedRunKeepsItsFilesAndNumbersWhenItsRowsGoWithoutTheProgramKnowing)
{
    ASSERT_OK(billMonth({}));
    const int operations = trap.seen;
    const QString journal = folderOf(station.db().path()) + ".~davka.run";
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const QString& path : namedFiles())
            files[path] = readFile(path).orThrow();
        return files;
    };
    const auto invoicesOnDisk = [&] {
        std::set<qint64> numbers;
        for (const QString& path : namedFiles()) {
            if (fileNameOf(path).startsWith("FDAVKA")) {
                for (const ReadRecord& record : readFdavka(readFile(path).orThrow()))
                    numbers.insert(record["Číslo faktury"].toLongLong());
            }
        }
        return numbers;
    };
    // A row deleted while the journal could not be erased; a backup of before the month brought back from outside,
    // with its rows and its counters, which the restore of the program would have raised.
    // The backup either from before this process drew the month's ids, or from after an earlier run drew a block.
    enum class Door { Deleted, RestoredBeforeIds, RestoredAfterIds };
    for (const Door door : {Door::Deleted, Door::RestoredBeforeIds, Door::RestoredAfterIds}) {
        SCOPED_TRACE(int(door));
        const bool restored = door != Door::Deleted;
        const Decimal batchBefore = fconfig.nZibPoslDavka();
        options.period = {options.period.month.addMonths(1)};
        const QString month = options.period.cDavMes();
        const QString invoiceBefore = uconfig.cZibPoslFakt();
        // The erasure of the journal, the last call, fails after the commit.
        ASSERT_OK(billMonth({operations, operations + 1}));
        ASSERT_TRUE(fileExists(journal));
        const auto handedOver = contents();
        const qint64 highest = *invoicesOnDisk().rbegin();
        // The counters as a backup of before the month held them, before this process drew the month's ids.
        const auto before = [&](const auto& rows, const auto& id) {
            int lowest = std::numeric_limits<int>::max();
            for (const auto& row : rows)
                lowest = std::min(lowest, int(row[id]));
            return lowest - 1;
        };
        const int lastBatchRow = before(station.db().matching(DAVKY::mes, month), DAVKY::id);
        const int lastInvoiceRow = before(station.db().matching(FAKTURY::mes, month), FAKTURY::id);
        QList<int> heads;
        for (const auto& row : station.db().matching(DAVKY::mes, month))
            heads << row[DAVKY::id];
        int lastBatchLine = std::numeric_limits<int>::max();
        for (const auto& line : station.db().rows<DAVKYR>()) {
            if (heads.contains(line[DAVKYR::id_hlava]))
                lastBatchLine = std::min(lastBatchLine, line[DAVKYR::id] - 1);
        }

        ASSERT_GT(station.db().matching(DAVKY::mes, month).remove(), 0);
        ASSERT_GT(station.db().matching(FAKTURY::mes, month).remove(), 0);
        if (restored) {
            ASSERT_OK(station.db().transact([&] {
                for (const int head : heads)
                    station.db().matching(DAVKYR::id_hlava, head).remove();
            }));
            ASSERT_OK(station.db().reopen(OpenMode::Exclusive));
            ASSERT_OK(station.db().pack());
            ASSERT_OK(station.db().reopen(OpenMode::Shared));
            if (door == Door::RestoredBeforeIds) {
                ASSERT_OK(oApp.oUniq->nastav_id("DAVKY", lastBatchRow));
                ASSERT_OK(oApp.oUniq->nastav_id("FAKTURY", lastInvoiceRow));
                ASSERT_OK(oApp.oUniq->nastav_id("DAVKYR", lastBatchLine));
            }
            ASSERT_OK(fconfig.nZibPoslDavka.save(batchBefore));
            ASSERT_OK(uconfig.cZibPoslFakt.save(invoiceBefore));
        }
        const QString counter = uconfig.cZibPoslFakt();
        ASSERT_OK(settleRuns(station.db()));
        EXPECT_FALSE(fileExists(journal));
        EXPECT_EQ(contents(), handedOver);
        EXPECT_EQ(uconfig.cZibPoslFakt(), counter);

        // The next run bills other accounts, under numbers that no file holds.
        options.period = {options.period.month.addMonths(1)};
        const auto held = invoicesOnDisk();
        ASSERT_OK(billMonth({}));
        std::set<qint64> issued;
        std::ranges::set_difference(invoicesOnDisk(), held, std::inserter(issued, issued.end()));
        ASSERT_EQ(issued.size(), 2u);
        EXPECT_GT(*issued.begin(), highest);
        for (const auto& [path, bytes] : handedOver)
            EXPECT_EQ(readFile(path).valueOr({}), bytes) << path.toStdString();
        if (HasFatalFailure())
            return;
    }
}

/// The batch folder, set elsewhere than the practice (a stick, a share), taken away at one call of the run.
class VanishingFolder : public BatchTest {
protected:
    VanishingFolder()
    {
        trap = {.database = QFile::encodeName(station.db().path()).toStdString(), .vanish = [] {
                    QDir(gone).removeRecursively();
                    // A stick pulled out for good: nothing can be made in its place.
                    if (forGood)
                        QFile(gone).open(QIODevice::WriteOnly);
                }};
    }
    ~VanishingFolder() override { trap = {}; }

    /// Bills two accounts into a folder of their own, taken away at call `at`.
    Status billMonth(int at)
    {
        gone = folder / QString("stick %1%2").arg(at).arg(forGood ? " for good" : "");
        fconfig.cZibDavkyAdr.set(gone);
        trap.folder = QFile::encodeName(gone).toStdString();
        for (const QString insurer : {"111", "211"})
            addBillable(account(number_ += 2, insurer));
        trap.seen = 0;
        trap.at = at;
        trap.armed = true;
        const Status result = bill();
        trap.armed = false;
        QFile::remove(gone);
        (void)makeFolder(gone);
        return result;
    }

    /// Of the rows after the first `rows`: the folder takes the earlier months' batches with it.
    int recordedFilesMissing(qint64 rows) const
    {
        int missing = 0;
        for (const auto& row : station.db().rows<DAVKY>().inStoredOrder().toList() | std::views::drop(rows)) {
            for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka})
                missing += !fileExists(row[field]);
        }
        return missing;
    }

    file_calls::CallTrap& trap = file_calls::callTrap;
    static inline QString gone;
    static inline bool forGood = false;
    int number_ = 0;
};

TEST_F(VanishingFolder, AtEveryCallOfTheRunTheBatchIsWholeOrNotRecordedAndTheMessageSaysWhich)
{
    ASSERT_OK(billMonth(0));
    const int calls = trap.seen;
    // Folders made, files created, written, synced and renamed, the folders synced, and the commit.
    ASSERT_GT(calls, 20);

    std::map<QString, int> outcomes;
    for (const bool pulledOut : {false, true}) {
        forGood = pulledOut;
        for (int at = 1; at <= calls; ++at) {
            SCOPED_TRACE(QString("call %1 of %2, %3")
                             .arg(at)
                             .arg(calls)
                             .arg(pulledOut ? "for good" : "for a while")
                             .toStdString());
            options.period = {options.period.month.addMonths(1)};
            const qint64 rows = station.db().rows<DAVKY>().count();
            const Status result = billMonth(at);
            ASSERT_OK(settleRuns(station.db()));
            const bool recorded = station.db().rows<DAVKY>().count() > rows;
            ++outcomes[!recorded ? "undone" : result ? "whole" : "recorded without files"];
            if (recorded && result) {
                EXPECT_EQ(recordedFilesMissing(rows), 0);
                EXPECT_EQ(openAccounts(), 0);
            } else if (recorded) {
                // Gone after the commit, where nothing can write them again: the message says what to do. A folder
                // that is only away for a while is back by the time its files are written again.
                EXPECT_TRUE(pulledOut) << result.error().text.toStdString();
                EXPECT_EQ(result.error().number, RunOutput::kRecordedWithoutFiles);
                EXPECT_THAT(result.error().text, HasText("Dávka byla zaznamenána"));
                EXPECT_THAT(result.error().text, HasText("spusťte vytvoření dávky znovu"));
                EXPECT_GT(recordedFilesMissing(rows), 0);
                EXPECT_EQ(openAccounts(), 0);
                // The way it names: the batch's rows removed, its accounts opened, and the run again.
                // All of the batch's rows, as its accounts would otherwise stand in two original batches.
                ASSERT_OK(station.db().transact([&] {
                    station.db().rows<DAVKY>().update([&](Record& row) {
                        if (row.get<QString>("mes") == options.period.cDavMes() &&
                            row.get<QString>("rok") == options.period.cDavRok())
                            row.setDeleted(true);
                    });
                }));
                for (const int account : {number_ - 2, number_})
                    ASSERT_OK(Accounts(station.db()).setClosed(zeroPadded(account, 7), false));
                ASSERT_OK(bill());
                EXPECT_EQ(recordedFilesMissing(rows), 0);
            } else {
                ASSERT_FALSE(result);
                EXPECT_THAT(result.error().text, HasText("Dávka nebyla zaznamenána a žádný účet nebyl uzavřen."));
                EXPECT_EQ(openAccounts(), 2);
                EXPECT_EQ(recordedFilesMissing(rows), 0);
                // The next run bills it all.
                ASSERT_OK(bill());
                EXPECT_EQ(station.db().rows<DAVKY>().count(), rows + 2);
                EXPECT_EQ(openAccounts(), 0);
                EXPECT_EQ(recordedFilesMissing(rows), 0);
            }
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(outcomes["whole"], 0);
    EXPECT_GT(outcomes["undone"], 0);
    EXPECT_GT(outcomes["recorded without files"], 0);
}

} // namespace
} // namespace zepir
