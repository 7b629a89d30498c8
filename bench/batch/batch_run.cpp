#include "framework/context/registry.h"
#include "platform/os/files.h"
#include "practice/billing/windows/module.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/davky.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace zepir {
namespace {

constexpr int kAccounts = 5'000;
constexpr int kRuns = 3;

struct Times {
    double preparing;   ///< selecting and checking, which come before the last question
    double running;     ///< writing and closing, which follow it
    double whole;       ///< those two and the capitation between them
    double plain;       ///< the baseline of the whole run
    double longestWait; ///< of another station's save during the run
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

void execute(sqlite3* database, const QByteArray& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(database, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << error;
    sqlite3_free(error);
}

/// Reads every column of every row that the query yields.
void readAll(sqlite3* database, const QByteArray& sql)
{
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, sql.constData(), -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(query); ++i) {
            benchmark::DoNotOptimize(sqlite3_column_text(query, i));
            benchmark::DoNotOptimize(sqlite3_column_bytes(query, i));
        }
    }
    sqlite3_finalize(query);
}

void writeSynced(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.flush();
    ::fsync(file.handle());
}

void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    ::fsync(descriptor);
    ::close(descriptor);
}

/// The same work as a plain-SQLite program: it reads the open accounts and their lines in key order, writes the bytes
/// of the files that the run wrote, each synced and renamed, and sets the same marks in one transaction.
double millisecondsOfPlainRun(const Database& database, const QStringList& files)
{
    QList<QByteArray> contents;
    for (const QString& path : files)
        contents << readFile(path).orThrow();
    sqlite3* plain = nullptr;
    sqlite3_open_v2(database.path().toUtf8().constData(), &plain, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(plain, 60'000);
    execute(plain, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000");
    // Lines go by the key columns of their accounts, as a program that knows the indexes would join them.
    const auto linesOfOpen = [](const char* table, const char* mark, const char* columns) {
        return QByteArray("SELECT ") + columns + " FROM UCTY AS u CROSS JOIN " + table + " AS l INDEXED BY \"" + table +
               ".hciv\" WHERE u.hukl = '' AND u._deleted = 0 AND l._key_hciv = u._key_hciv AND l._deleted = 0 AND l." +
               mark + " = ''";
    };
    const double milliseconds = millisecondsOf([&] {
        execute(plain, "BEGIN");
        readAll(plain, "SELECT * FROM UCTY WHERE hukl = '' AND _deleted = 0 ORDER BY _key_hciv");
        readAll(plain, linesOfOpen("UCTYVYK", "vukl", "l.*") + " ORDER BY u._key_hciv");
        readAll(plain, linesOfOpen("UCTYLEKY", "lukl", "l.*") + " ORDER BY u._key_hciv");
        execute(plain, "COMMIT");
        QStringList folders;
        for (qsizetype i = 0; i < files.size(); ++i) {
            writeSynced(files[i] + ".plain", contents[i]);
            QFile::remove(files[i] + ".copy");
            QFile::rename(files[i] + ".plain", files[i] + ".copy");
            folders << QFileInfo(files[i]).absolutePath();
        }
        folders.removeDuplicates();
        for (const QString& folder : folders)
            syncFolder(folder);
        const QByteArray stamp = "opravil = 'Bench', datopr = 20250405100000";
        execute(plain, "BEGIN IMMEDIATE");
        execute(plain, "UPDATE UCTYVYK SET vukl = 'X', " + stamp + " WHERE _recno IN (" +
                           linesOfOpen("UCTYVYK", "vukl", "l._recno") + ")");
        execute(plain, "UPDATE UCTYLEKY SET lukl = 'X', " + stamp + " WHERE _recno IN (" +
                           linesOfOpen("UCTYLEKY", "lukl", "l._recno") + ")");
        execute(plain, "UPDATE UCTY SET hukl = 'X', " + stamp + " WHERE hukl = '' AND _deleted = 0");
        execute(plain, "COMMIT");
    });
    sqlite3_close(plain);
    for (const QString& path : files)
        QFile::remove(path + ".copy");
    return milliseconds;
}

/// The files of the last run.
QStringList filesOfLastRun(const Database& database)
{
    QStringList files;
    const auto rows = database.rows<DAVKY>().toList();
    for (auto row = rows.rbegin(); row != rows.rend() && (*row)[DAVKY::mes] == rows.back()[DAVKY::mes]; ++row) {
        for (const auto field : {DAVKY::kdavka, DAVKY::fdavka, DAVKY::kdavka_eu, DAVKY::fdavka_eu}) {
            if (!(*row)[field].isEmpty() && fileExists((*row)[field]))
                files << QDir::fromNativeSeparators((*row)[field]);
        }
    }
    return files;
}

/// The run from the menu with its defaults, the capitation among them.
Times billOnce(Driver& ui)
{
    ui.start([] { menuActions().run("davka1"); });
    ui.answer("Vytvoření souboru dávek");
    ui.answer("Obsah souboru dávek");
    Times times{};
    double between = 0;
    times.preparing = millisecondsOf([&] { ui.answer("Dávka ambulantních účtů"); });
    between += millisecondsOf([&] { ui.answer("Rekapitulace ambulantních účtů"); });
    between += millisecondsOf([&] { ui.answer("Rekapitulace registrovaných pojištěnců"); });
    times.running = millisecondsOf([&] { ui.answer("Vytvoření faktur"); });
    times.whole = times.preparing + between + times.running;
    ui.answer("byly úspěšně vytvořeny");
    return times;
}

template <typename Table>
void reopen(const Database& database, Field<Table, QDate> date, Field<Table, QString> mark)
{
    database.rows<Table>().between(date, QDate(2025, 3, 1), QDate(2025, 3, 31)).set(mark, "");
}

/// The median run in one practice, which takes far longer to make than to bill.
Times measure(const SampleSize& size)
{
    const UnpausedClock clock;
    const Station station;
    uconfig.cZibIcz.set("12345678");
    uconfig.cZibIcp.set("12345001");
    fillSample(station.db(), size);
    registerBilling();

    Driver ui;
    std::vector<Times> runs;
    const auto reopenAll = [&] {
        reopen(station.db(), UCTY::hdat, UCTY::hukl);
        reopen(station.db(), UCTYVYK::vdat, UCTYVYK::vukl);
        reopen(station.db(), UCTYLEKY::ldat, UCTYLEKY::lukl);
    };
    for (int run = 0; run < kRuns; ++run) {
        OtherStation other(station.db().path(), "KARTA");
        runs.push_back(billOnce(ui));
        runs.back().longestWait = other.longestWaitMs();
        station.db().rows<DAVKY>().set(DAVKY::odeslana, Clock::today());
        reopenAll();
        runs.back().plain = millisecondsOfPlainRun(station.db(), filesOfLastRun(station.db()));
        reopenAll();
    }
    std::ranges::sort(runs, {}, &Times::running);
    return runs[kRuns / 2];
}

} // namespace

ZEPIR_FIGURES(monthlyBatch)
{
    for (auto _ : state) {
        static const Times plain = measure({.patients = 1'000, .openAccounts = kAccounts, .drugs = 100});
        static const Times withHistory = measure(SampleSize::large());
        static const Times tenfold = measure({.patients = 1'000, .openAccounts = 10 * kAccounts, .drugs = 100});
        state.counters["batch.prepare_ms"] = plain.preparing;
        state.counters["batch.run_ms"] = plain.running;
        state.counters["batch.history_growth"] = withHistory.running / plain.running;
        state.counters["batch.size_growth"] = tenfold.running / plain.running;
        state.counters["batch.whole_ms"] = withHistory.whole;
        state.counters["batch.whole_plain_ms"] = withHistory.plain;
        state.counters["batch.whole_ratio"] = withHistory.whole / withHistory.plain;
        state.counters["stations.batch_wait_ms"] = withHistory.longestWait;
    }
}

} // namespace zepir
