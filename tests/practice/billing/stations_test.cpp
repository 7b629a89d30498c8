// Four stations at work in one practice, each killed again and again.

#include "platform/os/files.h"
#include "platform/table/errors.h"
#include "practice/billing/checks.h"
#include "practice/billing/feedback.h"
#include "practice/billing/format/file_reader.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/run.h"
#include "support/base/accidents.h"
#include "support/surgery/surgery.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"

#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <set>

namespace zepir {
namespace {

/// What an account bills, line by line, in no particular order.
using Lines = std::multiset<QString>;

/// One station's work, by chance. Only what the other stations can cause may refuse it.
class Clerk {
public:
    Clerk(const TempFolder& outbox, quint32 seed) : outbox_(outbox), seed_(seed), random_(seed) {}

    /// Calls `warmedUp` once, after a few tasks.
    [[noreturn]] void work(const std::function<void()>& warmedUp)
    {
        for (int left = random_.bounded(8);; --left) {
            if (left == 0)
                warmedUp();
            const Status done = attempt([this] { return random_.bounded(8) == 0 ? bill() : edit(); });
            if (!done && !isCausedByOthers(done.error()))
                throw Failure(done.error());
            QThread::msleep(random_.bounded(done ? 10 : 500)); // a user reads the refusal
        }
    }

    Status bill()
    {
        const Result<RunLock> lock = RunLock::take(database_);
        ZEPIR_TRY(lock);
        Feedback nobody;
        auto selected = WorkingSet::select(database_, {}, {}, WorkingSet::Purpose::Billing, nobody);
        ZEPIR_TRY(selected);
        MonthlyBatch batch{{.period = {today_}, .contents = {.lAUAno = true, .lFakAno = true}},
                           BillingSettings::current(),
                           selected->accounts};
        // Runs of one month would overwrite each other's files.
        batch.settings.folder = outbox_ / QString("%1-%2").arg(seed_).arg(++runs_);
        prepocen(batch.accounts, nobody);
        // The accounts close with the rows that record them, or in a large run after them, where the next run first
        // closes what a kill left open.
        return writeMonthlyBatch(batch, *lock, nobody, &*selected);
    }

private:
    static bool isCausedByOthers(const Error& error)
    {
        return error.number == TableError::kRowLocked || error.number == TableError::kBusy ||
               error.text.contains("je uzavřen") || error.text.contains("již neexistuje");
    }

    Status edit()
    {
        const auto patients = database_.rows<KARTA>().toList();
        const Patient& patient = patients[random_.bounded(int(patients.size()))];
        const Account account = accounts_.accountFor(patient, today_).value_or(accounts_.draft(patient));
        const auto line = database_.matching(UCTYVYK::hciv, account[UCTY::hciv]).last();
        const auto drug = database_.matching(UCTYLEKY::hciv, account[UCTY::hciv]).last();
        const int count = random_.bounded(1, 10);

        // No account is left without a procedure, which the check before billing would refuse.
        switch (line ? random_.bounded(4) : 3) {
        case 0:
            return drug ? accounts_.remove(*drug) : Status();
        case 1:
            return saved(accounts_.write(account, DrugEntry{.ldat = today_, .lkod = "0012345", .lmnoz = count}));
        case 2:
            return saved(accounts_.write(account, ProcedureEntry{(*line)[UCTYVYK::id], today_, "09119", count}));
        default:
            return saved(accounts_.write(account, ProcedureEntry{.vdat = today_, .vkod = "09543", .vpoc = count}));
        }
    }

    /// Notes the account that the user would now believe stored.
    Status saved(const Result<Account>& account) const
    {
        ZEPIR_TRY(account);
        return appendToFile(outbox_ / "saved", (*account)[UCTY::hciv].toLatin1() + ' ');
    }

    const TempFolder& outbox_;
    quint32 seed_;
    QRandomGenerator random_;
    Database database_ = *oApp.database;
    Accounts accounts_{database_};
    QDate today_ = Clock::today();
    int runs_ = 0;
};

class Stations : public Surgery {
protected:
    Stations()
    {
        uconfig.cZibIcz.save("12345678").orThrow();
        uconfig.cZibIcp.save("12345001").orThrow();
        for (const char* insurer : {"111", "111", "201"})
            db.update(addPatient().set(KARTA::hpoj, insurer));
    }

    void startClerk(std::optional<ChildProcess>& process, quint32 seed) const
    {
        process.emplace([&](const auto& signal) {
            // Only a question about a busy lock lets events run, and nobody is there to answer it.
            QTimer::singleShot(0, ChildProcess::crash);
            station.openAnew();
            Clerk(outbox, seed).work(signal);
        });
    }

    template <class Table, class T>
    void expectUnique(Field<Table, T> field) const
    {
        std::set<T> seen;
        for (const auto& row : db.rows<Table>())
            EXPECT_TRUE(seen.insert(row[field]).second) << "repeated: " << testing::PrintToString(row[field]);
    }

    void expectTotalsAndMarksMatchLines(const Account& account) const
    {
        const auto procedures = db.matching(UCTYVYK::hciv, account[UCTY::hciv]);
        const auto drugs = db.matching(UCTYLEKY::hciv, account[UCTY::hciv]);
        EXPECT_EQ(account[UCTY::hbod], procedures.sum(UCTYVYK::vbod));
        EXPECT_EQ(account[UCTY::hcelkem],
                  procedures.sum(UCTYVYK::cenbod) + procedures.sum(UCTYVYK::pma) + drugs.sum(UCTYLEKY::lcena));
        EXPECT_EQ(procedures.matching(UCTYVYK::vukl, account[UCTY::hukl]).count(), procedures.count());
        EXPECT_EQ(drugs.matching(UCTYLEKY::lukl, account[UCTY::hukl]).count(), drugs.count());
    }

    Lines storedLines(const QString& account) const
    {
        Lines lines;
        for (const auto& line : db.matching(UCTYVYK::hciv, account))
            lines.insert(line[UCTYVYK::vkod] + " " + line[UCTYVYK::vpoc].toCzech(0));
        for (const auto& line : db.matching(UCTYLEKY::hciv, account))
            lines.insert(line[UCTYLEKY::lkod] + " " + line[UCTYLEKY::lcena].toCzech(2));
        return lines;
    }

    /// By account, from the recorded files.
    std::map<QString, Lines> billedLines() const
    {
        std::map<QString, Lines> billed;
        for (const auto& run : db.rows<DAVKY>().inStoredOrder()) {
            QString account;
            for (const ReadRecord& record : readKdavka(readFile(run[DAVKY::kdavka]).orThrow())) {
                EXPECT_TRUE(record.isWellFormed) << record.line;
                if (record.line.startsWith(u'A'))
                    billed[account = record["Číslo dokladu"]].clear();
                else if (record.line.startsWith(u'V'))
                    billed[account].insert(record["Kód výkonu"] + " " + record["Počet"]);
                else if (record.line.startsWith(u'L'))
                    billed[account].insert(record["Kód"] + " " + record["Cena Kč"]);
            }
            EXPECT_TRUE(fileExists(run[DAVKY::fdavka]));
            EXPECT_EQ(db.matching(FAKTURY::doklad, run[DAVKY::fakcislo]).sum(FAKTURY::kcs), run[DAVKY::celkemkc]);
        }
        return billed;
    }

    void expectSoundBooks() const
    {
        EXPECT_EQ(db.checkIntegrity(), QStringList());
        EXPECT_EQ(Database::open(oApp.sys_zib_user)->checkIntegrity(), QStringList());
        expectUnique(UCTY::id);
        expectUnique(UCTYVYK::id);
        expectUnique(UCTYLEKY::id);
        expectUnique(UCTY::hciv);
        expectUnique(DAVKYR::posldavka);
        expectUnique(FAKTURY::doklad);
        for (const QByteArray& number : outbox.read("saved").trimmed().split(' '))
            EXPECT_TRUE(accounts.find(number)) << "lost account " << number.constData();

        std::map<QString, Lines> billed = billedLines();
        qint64 lines = 0;
        for (const Account& account : db.rows<UCTY>()) {
            const QString number = account[UCTY::hciv];
            SCOPED_TRACE(number.toStdString());
            expectTotalsAndMarksMatchLines(account);
            const Lines stored = storedLines(number);
            if (isClosed(account))
                EXPECT_EQ(billed[number], stored);
            lines += std::ssize(stored);
        }
        EXPECT_EQ(lines, db.rows<UCTYVYK>().count() + db.rows<UCTYLEKY>().count());
    }

    TempFolder outbox;
};

TEST_F(Stations, FourEditBillAndGetKilledAndTheBooksStaySound)
{
    constexpr int kLeastKills = 24;
    constexpr int kMostKills = 200;
    constexpr int kLeastClosed = 8;

    QRandomGenerator random(1);
    std::array<std::optional<ChildProcess>, 4> clerks;
    for (auto& clerk : clerks)
        startClerk(clerk, random.generate());
    // Lives are measured in work rather than in time, so that a busy machine gets as far as an idle one.
    for (int kills = 0; kills < kLeastKills || db.matching(UCTY::hukl, kClosedMark).count() < kLeastClosed; ++kills) {
        ASSERT_LT(kills, kMostKills) << "the stations keep each other from billing";
        auto& clerk = clerks[kills % clerks.size()];
        clerk->waitForSignal();
        QThread::msleep(random.bounded(30));
        ASSERT_TRUE(clerk->kill()) << "a station failed by itself";
        startClerk(clerk, random.generate());
    }
    for (auto& clerk : clerks)
        ASSERT_TRUE(clerk->kill()) << "a station failed by itself";
    expectSoundBooks();

    // The dead have left no lock behind.
    ASSERT_OK(Clerk(outbox, 0).bill());
    EXPECT_EQ(db.matching(UCTY::hukl, "").count(), 0);
    expectSoundBooks();
}

} // namespace
} // namespace zepir
