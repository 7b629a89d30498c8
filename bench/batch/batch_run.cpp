#include "batch/plain_batch.h"
#include "framework/context/registry.h"
#include "platform/os/files.h"
#include "practice/billing/batch_folder.h"
#include "practice/billing/billing_settings.h"
#include "practice/billing/windows/module.h"
#include "practice/core/settings.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>

namespace zepir {
namespace {

const int kAccounts = benchSize(5'000);
// Enough that the median is not one disturbed run.
constexpr int kRuns = 7;

struct Times {
    double preparing;      ///< checking and selecting, which come before the last question
    double running;        ///< writing and closing, which follow it
    double whole;          ///< those two and the capitation between them
    double plain;          ///< the baseline of the whole run
    double longestWait;    ///< of another station's save during the run
    double ratio = 0;      ///< of the whole run to the plain one; in the median run, the median of the runs' ratios
    double cpuRatio = 0;   ///< the same of their processor time
    double syncsRatio = 0; ///< the same of their disk syncs, from the menu to the last message; the most of the runs
    Spent spent;           ///< of the whole run
    Spent plainSpent;
};

/// Skips the cosmetic pauses, but lets time pass, so that the progress windows draw as often as they do for a user.
/// The time of day is the system's, read as the system's clock reads it; only the day is that of the sample.
class UnpausedClock : public FakeClock {
    DateTime readNow() const override { return DateTime(QDate(2025, 4, 5), Clock::systemNow().time()); }
    std::chrono::milliseconds readTicks() const override
    {
        return duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

/// The settings and numbers that the last run used, read from the practice and from what the run recorded.
PlainBatchInput plainInput(const Database& database, qint64 rowsBefore)
{
    const BillingSettings settings = BillingSettings::current();
    const auto hundredths = [](Decimal amount) { return qint64((amount * 100).rounded().toInt()); };
    PlainBatchInput input{
        .icz = settings.icz.toUtf8(),
        .icp = settings.icp.toUtf8(),
        .ico = settings.ico.toUtf8(),
        .branchOfIco = settings.branchOfIco.toUtf8(),
        .bankCode = settings.bankCode.toUtf8(),
        .bankAccount = settings.bankAccount.toUtf8(),
        .kindOfCare = settings.kindOfCare.toUtf8(),
        .version = settings.version.toUtf8(),
        .month = "03",
        .year = "2025",
        .character = "P",
        .specialty = settings.specialty,
        .lastDay = QDate(2025, 3, 31),
        .rate = hundredths(settings.capitationRate),
        .degressive = uconfig.lZibDavDgKoef(),
    };
    for (const auto& [insurer, bonus] : settings.capitationBonuses.asKeyValueRange())
        input.bonuses[insurer.toUtf8()] = hundredths(bonus);
    const auto rows = database.rows<DAVKY>().inStoredOrder().toList();
    // The run's first batch number follows the counter as the run found it.
    int firstBatch = 0;
    for (auto row = rows.begin() + rowsBefore; row != rows.end(); ++row) {
        for (const auto& batch : database.rows<DAVKYR>().matching(DAVKYR::id_hlava, (*row)[DAVKY::id])) {
            const int number = batch[DAVKYR::posldavka].toInt();
            firstBatch = firstBatch == 0 ? number : std::min(firstBatch, number);
        }
        input.invoices[(*row)[DAVKY::poj].toUtf8()] = {(*row)[DAVKY::fakcislo].toUtf8(), (*row)[DAVKY::fakvystav],
                                                       (*row)[DAVKY::faksplat], runFilePath((*row)[DAVKY::kdavka]),
                                                       runFilePath((*row)[DAVKY::fdavka])};
    }
    input.lastBatch = firstBatch - 1;
    return input;
}

/// Names the first line that differs: a whole file would not fit a message.
void expectSame(const QByteArray& ours, const QByteArray& plain, const QString& path)
{
    const QList<QByteArray> ourLines = ours.split('\n');
    const QList<QByteArray> plainLines = plain.split('\n');
    for (qsizetype i = 0; i < std::max(ourLines.size(), plainLines.size()); ++i) {
        if (ourLines.value(i) != plainLines.value(i)) {
            ADD_FAILURE() << qPrintable(path) << ", line " << i + 1 << ":\n"
                          << ourLines.value(i).constData() << "\n"
                          << plainLines.value(i).constData();
            return;
        }
    }
}

void execute(sqlite3* database, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << error;
    sqlite3_free(error);
}

/// The same run as a plain-SQLite program, with the index on the mark that such a program would have. Its files must
/// hold the bytes of the project's; what it recorded is taken away again, so that the next run finds what it would.
Spent spentOnPlainRun(const Database& database, qint64 rowsBefore)
{
    const PlainBatchInput input = plainInput(database, rowsBefore);
    sqlite3* plain = openPlainBatch(database.path());
    execute(plain, "CREATE INDEX plain_open ON UCTY (hukl)");
    qint64 recorded[3] = {};
    for (int i = 0; const char* table : {"DAVKY", "DAVKYR", "FAKTURY"}) {
        sqlite3_stmt* last = nullptr;
        sqlite3_prepare_v2(plain, (QByteArray("SELECT max(_recno) FROM ") + table).constData(), -1, &last, nullptr);
        sqlite3_step(last);
        recorded[i++] = sqlite3_column_int64(last, 0);
        sqlite3_finalize(last);
    }

    std::map<QByteArray, std::pair<QByteArray, QByteArray>> bytes;
    const Spent spent = spentOn([&] { bytes = runPlainBatch(plain, input); });

    for (int i = 0; const char* table : {"DAVKY", "DAVKYR", "FAKTURY"}) {
        execute(
            plain,
            (QByteArray("DELETE FROM ") + table + " WHERE _recno > " + QByteArray::number(recorded[i++])).constData());
    }
    execute(plain, "DROP INDEX plain_open");
    sqlite3_close(plain);
    EXPECT_EQ(bytes.size(), input.invoices.size());
    for (const auto& [insurer, files] : bytes) {
        const PlainBatchInput::Invoice& ours = input.invoices[insurer];
        for (const auto& [path, plainBytes] :
             {std::pair{ours.batchFile, files.first}, {ours.invoiceFile, files.second}}) {
            expectSame(path.isEmpty() ? QByteArray() : readFile(path).orThrow(), plainBytes, path);
            QFile::remove(path + ".copy");
        }
    }
    return spent;
}

/// The run from the menu with its defaults, the capitation among them.
Times billOnce(Driver& ui)
{
    Times times{};
    // The syncs of the whole run, the answers' remembered among them; its times from the last question on.
    // The checks of the lines' points and prices come before the first question, and the user waits for them too.
    const qint64 syncs = spentOn([&] {
                             const Spent checking = spentOn([&] { ui.start([] { menuActions().run("davka1"); }); });
                             ui.answer("Vytvoření souboru dávek");
                             ui.answer("Obsah souboru dávek");
                             Spent preparing = checking;
                             preparing += spentOn([&] { ui.answer("Dávka ambulantních účtů"); });
                             Spent whole = preparing;
                             whole += spentOn([&] { ui.answer("Rekapitulace ambulantních účtů"); });
                             whole += spentOn([&] { ui.answer("Rekapitulace registrovaných pojištěnců"); });
                             const Spent running = spentOn([&] { ui.answer("Vytvoření faktur"); });
                             whole += running;
                             times.preparing = preparing.ms;
                             times.running = running.ms;
                             times.whole = whole.ms;
                             times.spent = whole;
                             ui.answer("byly úspěšně vytvořeny");
                         }).syncs;
    times.spent.syncs = syncs;
    return times;
}

template <typename Table>
RecNo lastRowOf(const Database& database)
{
    const std::optional<Record> last = database.rows<Table>().withDeleted().inStoredOrder().last();
    return last ? last->recno() : 0;
}

/// What a run recorded: its batches, their numbers and its invoices.
struct Recorded {
    explicit Recorded(const Database& database)
        : batches(lastRowOf<DAVKY>(database)), numbers(lastRowOf<DAVKYR>(database)),
          invoices(lastRowOf<FAKTURY>(database))
    {
    }

    /// Undoes what was recorded since, as the plain program undoes its own: a period's capitation is billed once,
    /// and the next run must bill it again to do the same work.
    void removeLater(const Database& database) const
    {
        const auto after = [](RecNo last) { return [last](const Record& row) { return row.recno() > last; }; };
        // Its files too: what the batch folder holds counts as billed, whatever the rows say.
        for (const Record& row : database.rows<DAVKY>().where(after(batches))) {
            for (const auto& field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu}) {
                if (const QString path = row.get<QString>(field.name).trimmed(); !path.isEmpty())
                    QFile::remove(runFilePath(path));
            }
        }
        // A deleted row with a hand-over day still counts as billed: the run is undone, its hand-over too.
        database.rows<DAVKY>().where(after(batches)).set(DAVKY::odeslana, QDate());
        database.rows<DAVKY>().where(after(batches)).remove();
        database.rows<DAVKYR>().where(after(numbers)).remove();
        database.rows<FAKTURY>().where(after(invoices)).remove();
    }

    RecNo batches;
    RecNo numbers;
    RecNo invoices;
};

template <typename Table>
void reopen(const Database& database, Field<Table, QDate> date, Field<Table, QString> mark)
{
    database.rows<Table>().between(date, QDate(2025, 3, 1), QDate(2025, 3, 31)).set(mark, "");
}

/// The median of `count` runs in one practice, which takes far longer to make than to bill, with the median of every
/// run's ratio to its plain run; without the plain runs, only the times of ours.
Times measure(const SampleSize& size, int count = kRuns, bool withPlain = true)
{
    const UnpausedClock clock;
    const Station station;
    uconfig.cZibIcz.set("12345678");
    uconfig.cZibIcp.set("12345001");
    // A practice that bills has the account that the insurers pay to, and their addresses for the invoices.
    uconfig.cZibFakBankUcet.set("19-123457");
    uconfig.cZibFakBankKod.set("0100");
    fillSample(station.db(), size);
    station.db().rows<POJISTOV>().set(POJISTOV::adr1, "Hlavní 1");
    station.db().rows<POJISTOV>().set(POJISTOV::adr2, "Praha");
    registerBilling();

    Driver ui;
    std::vector<Times> runs;
    const auto reopenAll = [&] {
        reopen(station.db(), UCTY::hdat, UCTY::hukl);
        reopen(station.db(), UCTYVYK::vdat, UCTYVYK::vukl);
        reopen(station.db(), UCTYLEKY::ldat, UCTYLEKY::lukl);
    };
    for (int run = 0; run < count; ++run) {
        const qint64 rowsBefore = station.db().rows<DAVKY>().count();
        const Recorded before(station.db());
        OtherStation other(station.db().path(), "KARTA");
        runs.push_back(billOnce(ui));
        runs.back().longestWait = other.longestWaitMs();
        station.db().rows<DAVKY>().set(DAVKY::odeslana, Clock::today());
        reopenAll();
        if (withPlain) {
            // The plain program meets the same other station as the project did.
            OtherStation alike(station.db().path(), "KARTA");
            runs.back().plainSpent = spentOnPlainRun(station.db(), rowsBefore);
            runs.back().plain = runs.back().plainSpent.ms;
            reopenAll();
        }
        before.removeLater(station.db());
    }
    std::ranges::sort(runs, {}, &Times::running);
    Times median = runs[runs.size() / 2];
    if (!withPlain)
        return median;
    const auto medianOf = [&runs](const auto& ratioOf) {
        std::vector<double> ratios;
        for (const Times& run : runs)
            ratios.push_back(ratioOf(run));
        std::ranges::sort(ratios);
        return ratios[ratios.size() / 2];
    };
    const double ratio = medianOf([](const Times& run) { return run.whole / run.plain; });
    const double cpuRatio = medianOf([](const Times& run) { return run.spent.cpuMs / run.plainSpent.cpuMs; });
    // The first run of a process draws its ids and stores its answers, as a practice's monthly run does: the most.
    double syncsRatio = 0;
    for (const Times& run : runs)
        syncsRatio = std::max(syncsRatio, double(run.spent.syncs) / double(run.plainSpent.syncs));
    median.ratio = ratio;
    median.cpuRatio = cpuRatio;
    median.syncsRatio = syncsRatio;
    return median;
}

} // namespace

ZEPIR_FIGURES(monthlyBatch)
{
    for (auto _ : state) {
        static const Times plain = measure({.patients = 1'000, .openAccounts = kAccounts, .drugs = 100});
        static const Times withHistory = measure(SampleSize::large());
        static const Times tenfold = measure({.patients = 1'000, .openAccounts = 10 * kAccounts, .drugs = 100});
        // Another station's wait at ten times the practice: a run's transactions must not grow with it. The practice
        // takes minutes to make, and a run there seconds, so a few runs without the plain program's.
        static const Times tenfoldPractice = measure(SampleSize::of(10 * SampleSize::large().patients), 3, false);
        state.counters["batch.prepare_ms"] = plain.preparing;
        state.counters["batch.run_ms"] = plain.running;
        state.counters["batch.history_growth"] = withHistory.running / plain.running;
        state.counters["batch.size_growth"] = tenfold.running / plain.running;
        state.counters["batch.whole_ms"] = withHistory.whole;
        state.counters["batch.whole_plain_ms"] = withHistory.plain;
        state.counters["batch.whole_ratio"] = withHistory.ratio;
        state.counters["batch.whole_cpu_ratio"] = withHistory.cpuRatio;
        state.counters["batch.syncs"] = double(withHistory.spent.syncs); // of the median run
        state.counters["batch.plain_syncs"] = double(withHistory.plainSpent.syncs);
        state.counters["batch.syncs_ratio"] = withHistory.syncsRatio;
        state.counters["stations.batch_wait_ms"] = withHistory.longestWait;
        state.counters["stations.tenfold_batch_wait_ms"] = tenfoldPractice.longestWait;
    }
}

} // namespace zepir
