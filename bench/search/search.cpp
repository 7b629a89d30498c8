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

// The searches of the selection tools on the large practice, with its word index built. The baseline of a query is
// plain SQLite finding the same rows with one prepared statement.

namespace zepir {
namespace {

/// On a connection that the plain program keeps, as the project keeps its own.
qint64 plainRows(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            (void)sqlite3_column_text(statement, column);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

ZEPIR_FIGURES(searches)
{
    static const Station station;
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
        const double ourMs =
            millisecondsOf([&] { ours = runQuery(query, agenda.session(), {"UCTY"}).orThrow().rows.count(); });
        qint64 plain = 0;
        sqlite3* plainDb = nullptr;
        sqlite3_open_v2(station.db().path().toUtf8().constData(), &plainDb, SQLITE_OPEN_READONLY, nullptr);
        const double plainMs = millisecondsOf([&] {
            plain = plainRows(plainDb, "SELECT id, hciv, hjmeno FROM UCTY WHERE _deleted = 0 AND hjmeno LIKE '%nov%'");
        });
        sqlite3_close(plainDb);
        EXPECT_EQ(ours, plain);
        state.counters["search.query_ms"] = ourMs;
        state.counters["search.query_plain_ms"] = plainMs;
        state.counters["search.query_ratio"] = ourMs / plainMs;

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
}

} // namespace
} // namespace zepir
