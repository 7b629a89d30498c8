#include "practice/billing/batch_test.h"
#include "tables/davky.h"

#include <QDirIterator>
#include <QFileInfo>

#include <dlfcn.h>

#include <cerrno>
#include <set>

namespace {

/// Fails chosen renames and removals of the batch's files and journal, counted from 1 in the order they come.
struct Trap {
    bool armed = false;
    QByteArray folder;
    std::set<int> failing;
    int seen = 0;

    bool fails(const char* path)
    {
        const QByteArray name(path);
        if (!armed || !(name.startsWith(folder) || name.endsWith(".~davka.run")))
            return false;
        return failing.contains(++seen);
    }
};

Trap trap;

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    // Both names of one rename count once.
    if (trap.fails(QByteArray(to).endsWith(".~davka.run") ? to : from)) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

extern "C" int unlink(const char* path)
{
    static const auto real = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
    if (trap.fails(path)) {
        errno = EIO;
        return -1;
    }
    return real(path);
}

namespace zepir {
namespace {

class FailingNames : public BatchTest {
protected:
    FailingNames() { trap = {.folder = QFile::encodeName(folder.path())}; }
    ~FailingNames() override { trap = {}; }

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

} // namespace
} // namespace zepir
