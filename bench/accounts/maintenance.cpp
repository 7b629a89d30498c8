#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "practice/accounts/accounts.h"
#include "practice/accounts/repricing.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/other_station.h"
#include "support/plain_wait.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/pojistov.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

// Each job is one transaction, and so it is also how long the other stations cannot write. Its baseline is the same
// change as set statements of plain SQLite on a copy of the same file, with the same durability, under the same kind of
// other station.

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
    // It waits for the other station as the project does.
    waitAsTheProjectDoes(database);
    // Its settings made and the schema read, as the project's connection has them before its job.
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000; SELECT count(*) FROM sqlite_schema",
                 nullptr, nullptr, nullptr);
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

/// The index that a program of its own would give the accounts' mark, which the project keeps in a tag's column.
void indexOpenAccounts(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, "CREATE INDEX plain_open ON UCTY (hukl)", nullptr, nullptr, &error), SQLITE_OK)
        << error;
    sqlite3_free(error);
    sqlite3_close(database);
}

/// The stamp that the row rule gives a changed row.
QByteArray stampNow()
{
    const DateTime now = Clock::now();
    return QByteArray("opravil = 'Bench', datopr = ") +
           QByteArray::number(dateNumber(now.date()) * 1'000'000 + now.time().hour() * 10'000 +
                              now.time().minute() * 100 + now.time().second());
}

/// Prices the month's lines of the open accounts by the procedure and drug lists and the insurers' rates, and sums the
/// accounts again. Decimals are scaled integers: points whole, money in hundredths. Joins go by the key columns.
double plainRepricing(const QString& path)
{
    const QByteArray days =
        QByteArray::number(dateNumber(kFirstDay)) + " AND " + QByteArray::number(dateNumber(kLastDay));
    const QByteArray open = " CROSS JOIN UCTY AS u INDEXED BY \"UCTY.hciv\" WHERE l2._deleted = 0 AND u._key_hciv = "
                            "l2._key_hciv AND u.hukl = '' AND u._deleted = 0";
    const auto sum = [](const char* table, const char* field) {
        return QByteArray("(SELECT total(") + field + ") FROM " + table + " AS l INDEXED BY \"" + table +
               ".hciv\" WHERE l._key_hciv = u._key_hciv AND l._deleted = 0)";
    };
    return millisecondsOfPlain(
        path,
        {"WITH v AS MATERIALIZED (SELECT kod, bod, pma, cenbod FROM VYKONY WHERE _deleted = 0 AND pojistov = '') "
         "UPDATE UCTYVYK AS l SET vbod = s.bod * l.vpoc, pma = s.pma * l.vpoc * 100, cenbod = s.bod * l.vpoc * "
         "s.rate, " +
             stampNow() +
             " FROM (SELECT l2._recno AS r, v.bod, v.pma, CASE WHEN v.cenbod <> 0 THEN v.cenbod ELSE p.bod END AS "
             "rate FROM UCTYVYK AS l2 INDEXED BY \"UCTYVYK.vdat\"" +
             open.left(open.indexOf(" WHERE")) + " CROSS JOIN v CROSS JOIN POJISTOV AS p" +
             open.mid(open.indexOf(" WHERE")) + " AND l2.vdat BETWEEN " + days +
             " AND v.kod = l2.vkod AND p.kod = u.hpoj) AS s WHERE l._recno = s.r",
         "WITH d AS MATERIALIZED (SELECT kod, max FROM LEKY WHERE _deleted = 0) UPDATE UCTYLEKY AS l SET lcena = "
         "(s.max * l.lmnoz + 50) / 100, " +
             stampNow() + " FROM (SELECT l2._recno AS r, d.max FROM UCTYLEKY AS l2 INDEXED BY \"UCTYLEKY.ldat\"" +
             open.left(open.indexOf(" WHERE")) + " CROSS JOIN d" + open.mid(open.indexOf(" WHERE")) +
             " AND l2.ldat BETWEEN " + days + " AND d.kod = l2.lkod) AS s WHERE l._recno = s.r",
         "UPDATE UCTY SET hbod = s.vbod, hpma = s.pma, hcenbod = s.cenbod, hcena = s.cena, hcelkem = s.pma + s.cenbod "
         "+ "
         "s.cena, " +
             stampNow() + " FROM (SELECT u._recno AS r, " + sum("UCTYVYK", "vbod") + " AS vbod, " +
             sum("UCTYVYK", "pma") + " AS pma, " + sum("UCTYVYK", "cenbod") + " AS cenbod, " +
             sum("UCTYLEKY", "lcena") +
             " AS cena FROM UCTY AS u WHERE u.hukl = '' AND u._deleted = 0) AS s WHERE UCTY._recno = s.r"});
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
    indexOpenAccounts(plain);
    // The plain program meets the same other station as the project did.
    OtherStation alike(plain, "KARTA");
    times.plainRepricing = plainRepricing(plain);
    times.plainRemoving = plainRemoving(plain);
    return times;
}

ZEPIR_FIGURES(maintenance)
{
    // Kept to the end: destroyed among the statics, it would check its numbers after the table layer's caches are gone.
    static const Station& station = *new Station;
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
