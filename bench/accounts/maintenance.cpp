#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/repricing.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/pojistov.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

// Each job is one transaction, and so it is also how long the other stations cannot write. Its baseline is the same
// change as set statements of plain SQLite on a copy of the same file, with the same durability.

namespace zepir {
namespace {

const QDate kFirstDay(2025, 3, 1);
const QDate kLastDay(2025, 3, 31);
const QDate kEndOfOldestYear(2021, 2, 28);

struct Times {
    double repricing;
    double removing;
    double plainRepricing;
    double plainRemoving;
    double longestWait;
};

qint64 dateNumber(QDate date)
{
    return date.year() * 10'000 + date.month() * 100 + date.day();
}

/// Runs statements in one transaction of a connection of its own, and returns how long that took.
double millisecondsOfPlain(const QString& path, const QList<QByteArray>& statements)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
    const double milliseconds = millisecondsOf([&] {
        for (const QByteArray& sql : QList<QByteArray>{"BEGIN IMMEDIATE"} + statements + QList<QByteArray>{"COMMIT"}) {
            char* error = nullptr;
            EXPECT_EQ(sqlite3_exec(database, sql.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
            sqlite3_free(error);
        }
    });
    sqlite3_close(database);
    return milliseconds;
}

/// The stamp that the row rule gives a changed row.
QByteArray stampNow()
{
    const DateTime now = Clock::now();
    return QByteArray("opravil = 'Bench', datopr = ") +
           QByteArray::number(dateNumber(now.date()) * 1'000'000 + now.time().hour() * 10'000 +
                              now.time().minute() * 100 + now.time().second());
}

/// Prices the month's lines of the open accounts by the procedure list and the insurers' rates, and sums the accounts
/// again. Decimals are scaled integers: points whole, money in hundredths.
double plainRepricing(const QString& path)
{
    const QByteArray days =
        QByteArray::number(dateNumber(kFirstDay)) + " AND " + QByteArray::number(dateNumber(kLastDay));
    const QByteArray open = " hciv IN (SELECT hciv FROM UCTY WHERE hukl = '' AND _deleted = 0)";
    return millisecondsOfPlain(
        path,
        {"UPDATE UCTYVYK AS l SET vbod = v.bod * l.vpoc, pma = v.pma * l.vpoc * 100, cenbod = v.bod * l.vpoc * "
         "CASE WHEN v.cenbod <> 0 THEN v.cenbod ELSE p.bod END, " +
             stampNow() + " FROM UCTY AS u, VYKONY AS v, POJISTOV AS p WHERE l._deleted = 0 AND l.vdat BETWEEN " +
             days +
             " AND u.hciv = l.hciv AND u.hukl = '' AND u._deleted = 0 AND v.kod = l.vkod AND v._deleted = 0 AND "
             "p.kod = u.hpoj",
         "UPDATE UCTYLEKY AS l SET lcena = (d.max * l.lmnoz + 50) / 100, " + stampNow() +
             " FROM LEKY AS d WHERE l._deleted = 0 AND l.ldat BETWEEN " + days +
             " AND d.kod = l.lkod AND d._deleted = 0 AND l." + open,
         "UPDATE UCTY SET hbod = s.vbod, hpma = s.pma, hcenbod = s.cenbod, " + stampNow() +
             " FROM (SELECT hciv, total(vbod) AS vbod, total(pma) AS pma, total(cenbod) AS cenbod FROM UCTYVYK WHERE "
             "_deleted = 0 AND" +
             open + " GROUP BY hciv) AS s WHERE UCTY.hciv = s.hciv AND UCTY.hukl = '' AND UCTY._deleted = 0",
         "UPDATE UCTY SET hcena = s.cena, hcelkem = hpma + hcenbod + s.cena, " + stampNow() +
             " FROM (SELECT hciv, total(lcena) AS cena FROM UCTYLEKY WHERE _deleted = 0 AND" + open +
             " GROUP BY hciv) AS s WHERE UCTY.hciv = s.hciv AND UCTY.hukl = '' AND UCTY._deleted = 0"});
}

/// Marks the closed accounts of the oldest year deleted, and then every line that no account holds.
double plainRemoving(const QString& path)
{
    const QByteArray kept = " AND hciv NOT IN (SELECT hciv FROM UCTY WHERE _deleted = 0)";
    return millisecondsOfPlain(
        path, {"UPDATE UCTY SET _deleted = 1, " + stampNow() +
                   " WHERE _deleted = 0 AND hukl <> '' AND hdat <= " + QByteArray::number(dateNumber(kEndOfOldestYear)),
               "UPDATE UCTYVYK SET _deleted = 1, " + stampNow() + " WHERE _deleted = 0" + kept,
               "UPDATE UCTYLEKY SET _deleted = 1, " + stampNow() + " WHERE _deleted = 0" + kept});
}

/// Both jobs on fresh copies of one large practice, whose point rates have changed.
Times measure(const Station& station, const TempFolder& folder)
{
    static const QString sample = [&] {
        fillSample(station.db(), SampleSize::large());
        station.db().rows<POJISTOV>().set(POJISTOV::bod, 2);
        station.db().snapshot(folder / "sample.dbc").orThrow();
        return folder / "sample.dbc";
    }();
    for (const char* copy : {"ours.dbc", "plain.dbc"}) {
        eraseFile(folder / copy).orThrow();
        copyFile(sample, folder / copy).orThrow();
    }
    const Database database = Database::open(folder / "ours.dbc").orThrow();
    Times times{};
    OtherStation other(database.path(), "KARTA");
    const Repricing month{.procedures = true, .drugs = true, .from = kFirstDay, .to = kLastDay};
    times.repricing = millisecondsOf([&] { reprice(database, month).orThrow(); });
    times.removing = millisecondsOf([&] { EXPECT_GT(*Accounts(database).removeSubmitted(kEndOfOldestYear), 0); });
    times.longestWait = other.longestWaitMs();
    EXPECT_EQ(database.rows<UCTYVYK>().sum(UCTYVYK::cenbod), database.rows<UCTY>().sum(UCTY::hcenbod));

    const QString plain = folder / "plain.dbc";
    times.plainRepricing = plainRepricing(plain);
    times.plainRemoving = plainRemoving(plain);
    return times;
}

ZEPIR_FIGURES(maintenance)
{
    static const Station station;
    static const TempFolder folder;
    for (auto _ : state) {
        const Times times = measure(station, folder);
        state.counters["accounts.reprice_month_ms"] = times.repricing;
        state.counters["accounts.reprice_plain_ms"] = times.plainRepricing;
        state.counters["accounts.reprice_ratio"] = times.repricing / times.plainRepricing;
        state.counters["accounts.remove_year_ms"] = times.removing;
        state.counters["accounts.remove_year_plain_ms"] = times.plainRemoving;
        state.counters["accounts.remove_year_ratio"] = times.removing / times.plainRemoving;
        state.counters["stations.maintenance_wait_ms"] = times.longestWait;
    }
}

} // namespace
} // namespace zepir
