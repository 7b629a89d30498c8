#include "framework/selection/colvyber.h"
#include "framework/selection/dlgvyber_ng.h"
#include "framework/selection/fulltext.h"
#include "framework/selection/query.h"
#include "framework/ui/base/zibfrm.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>

// The searches of the selection tools on the large practice, with its word index built. The baseline of a query is
// plain SQLite finding the same rows with one prepared statement.

namespace zepir {
namespace {

struct PlainRow {
    int id = 0;
    QString hciv, hjmeno;
};

/// On a connection that the plain program keeps, as the project keeps its own: the rows found, kept as values, as the
/// project keeps its result.
std::vector<PlainRow> plainRows(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    };
    std::vector<PlainRow> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(statement, 0), text(1), text(2)});
    sqlite3_finalize(statement);
    return rows;
}

ZEPIR_FIGURES(searches)
{
    // Kept to the end: destroyed among the statics, it would check its numbers after the table layer's caches are gone.
    static const Station& station = *new Station;
    static const bool filled = [] {
        fillSample(station.db(), SampleSize::large());
        EXPECT_TRUE(cusfulltext(station.db()).indexuj_databazi());
        return true;
    }();
    (void)filled;
    zibfrm agenda("frmUcty");
    agenda.open<UCTY>();
    agenda.open<UCTYVYK>();
    colvyber definition(agenda);
    definition.add_table("UCTY", colvyber::TableKind::TABLE);
    definition.add_table("UCTYVYK", colvyber::TableKind::SUBTABLE);
    // The plain program opens its connection once and has read the schema before its first query is timed: once with
    // SQLite's own cache, and once with the project's, and the query is held to the faster of the two.
    sqlite3* plainDbs[2] = {};
    const char* const plainQuery = "SELECT id, hciv, hjmeno FROM UCTY WHERE _deleted = 0 AND hjmeno LIKE '%nov%'";
    for (sqlite3*& plainDb : plainDbs) {
        sqlite3_open_v2(station.db().path().toUtf8().constData(), &plainDb, SQLITE_OPEN_READONLY, nullptr);
        if (&plainDb == &plainDbs[1])
            sqlite3_exec(plainDb, "PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
        plainRows(plainDb, plainQuery);
    }

    for (auto _ : state) {
        std::set<int> found;
        state.counters["search.fulltext_ms"] = millisecondsOf([&] {
            found = fullTextIds(station.db(), {"UCTY", "HJMENO", "NOVAKOVA", false});
        });
        EXPECT_FALSE(found.empty());

        const SelectionQuery query{
            .from = "UCTY",
            .columns = {{{}, {}, "_SEL"}, {"UCTY", "ID", "ID"}, {"UCTY", "HCIV", "HCIV"}, {"UCTY", "HJMENO", "HJMENO"}},
            .where = contains(Expr::field("UCTY", "HJMENO"), "nov")};
        qint64 ours = 0;
        const Spent our = spentOn([&] { ours = runQuery(query, agenda.session(), {"UCTY"}).orThrow().rows.count(); });
        std::optional<Spent> fastest;
        for (sqlite3* plainDb : plainDbs) {
            qint64 plain = 0;
            const Spent spent = spentOn([&] { plain = qint64(plainRows(plainDb, plainQuery).size()); });
            EXPECT_EQ(ours, plain);
            if (!fastest || spent.ms < fastest->ms)
                fastest = spent;
        }
        state.counters["search.query_ms"] = our.ms;
        state.counters["search.query_plain_ms"] = fastest->ms;
        state.counters["search.query_ratio"] = our.ms / fastest->ms;
        state.counters["search.query_cpu_ratio"] = our.cpuMs / fastest->cpuMs;

        // One criterion on a procedure line: its day; and, with no index to help, its code.
        std::vector<int> heads;
        state.counters["search.ng_ms"] = millisecondsOf([&] {
            heads = selectedIds(definition, "UCTY",
                                {{"UCTYVYK", "UCTYVYK.VDAT", true, "=", 'D', false, QDate(2025, 3, 14)}}, {})
                        .orThrow();
        });
        EXPECT_FALSE(heads.empty());
        state.counters["search.ng_code_ms"] = millisecondsOf([&] {
            heads = selectedIds(definition, "UCTY",
                                {{"UCTYVYK", "UCTYVYK.VKOD", true, "=", 'C', false, QString("01021")}}, {})
                        .orThrow();
        });
        EXPECT_FALSE(heads.empty());
    }
    for (sqlite3* plainDb : plainDbs)
        sqlite3_close(plainDb);
}

} // namespace
} // namespace zepir
