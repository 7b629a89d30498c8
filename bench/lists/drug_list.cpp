#include "framework/db/dbcontrol.h"
#include "practice/codelists/update/loaders.h"
#include "practice/codelists/update/loading.h"
#include "support/figures.h"
#include "support/sample/code_list_files.h"
#include "support/station/station.h"
#include "tables/leky.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

// Loading a file of drugs, from its bytes to the commit, against plain prepared SQLite that inserts the same rows,
// ready made, under the same indexes and durability.

namespace zepir {
namespace {

constexpr int kDrugs = 100'000;

sqlite3* openPlainly(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
    return database;
}

/// Reading the rows is not counted.
double millisecondsOfPlainCopy(const QString& from, const QString& to)
{
    sqlite3* source = openPlainly(from);
    sqlite3* target = openPlainly(to);
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(source, "SELECT * FROM LEKY", -1, &select, nullptr);
    const int columns = sqlite3_column_count(select);
    const QByteArray sql = "INSERT INTO LEKY VALUES (?" + QByteArray(",?").repeated(columns - 1) + ')';
    sqlite3_prepare_v2(target, sql.constData(), -1, &insert, nullptr);

    double milliseconds = 0;
    sqlite3_exec(target, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        milliseconds += millisecondsOf([&] {
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(insert, i + 1, sqlite3_column_value(select, i));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        });
    }
    milliseconds += millisecondsOf([&] { sqlite3_exec(target, "COMMIT", nullptr, nullptr, nullptr); });
    EXPECT_EQ(sqlite3_total_changes(target), kDrugs);

    sqlite3_finalize(select);
    sqlite3_finalize(insert);
    sqlite3_close(source);
    sqlite3_close(target);
    return milliseconds;
}

ZEPIR_FIGURES(drugList)
{
    for (auto _ : state) {
        const Station station;
        const ExclusiveAccess alone;
        const TempFolder folder;
        writeDrugList(folder / "LEKY.913", kDrugs);

        double ours = 0;
        state.counters["lists.load_rss_mb"] = peakMegabytesOf([&] {
            ours = millisecondsOf([&] {
                const ListLoader loader = nactiLeky({});
                std::vector<Record> rows = readList(station.db(), loader, folder / "LEKY.913").orThrow();
                replaceList(station.db(), loader, std::move(rows)).orThrow();
            });
        });
        const QString plain = Database::create(folder / "plain.dbc", {LEKY::definition()})->path();
        state.counters["lists.load_ms"] = ours;
        state.counters["lists.load_ratio"] = ours / millisecondsOfPlainCopy(station.db().path(), plain);
    }
}

} // namespace
} // namespace zepir
