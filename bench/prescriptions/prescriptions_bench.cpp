#include "platform/core/collation.h"
#include "practice/prescriptions/recepty.h"
#include "practice/prescriptions/recvypis.h"
#include "support/figures.h"
#include "support/large_practice.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>

namespace zepir {
namespace {

const QDate kFrom(2024, 3, 1);
const QDate kTo(2025, 2, 28);

struct PlainTotal {
    QByteArray key; ///< Czech order
    QString kod, rad1, doplnek;
    qint64 lines = 0, packages = 0, price = 0, insurer = 0; // money in tenths
};

/// The same year summed per drug by a plain-SQLite program on a connection that it keeps open: one GROUP BY over both
/// items of the prescriptions, then the drugs put in the Czech order of name, supplement and code, as the print shows
/// them. The deletion mark, which nearly every row shares, is kept from the choice of an index, so that the date's
/// is taken, as a programmer who read the plan once would write it.
std::vector<PlainTotal> plainListing(sqlite3* database)
{
    const QByteArray period = "+_deleted = 0 AND datum BETWEEN 20240301 AND 20250228";
    const QByteArray sql =
        "SELECT kod, min(rad1), min(doplnek), count(*), sum(exporig), sum(cena * exporig), sum(max * exporig) FROM ("
        "SELECT kod, substr(rad1, 1, 31) AS rad1, substr(doplnek, 1, 19) AS doplnek, exporig, cena, max FROM RECEPTY "
        "WHERE " +
        period +
        " AND (kod <> '' OR rad1 <> '') UNION ALL SELECT kod2, substr(rad21, 1, 31), substr(doplnek2, 1, 19), "
        "exporig2, cena2, max2 FROM RECEPTY WHERE " +
        period + " AND (kod2 <> '' OR rad21 <> '')) GROUP BY CASE WHEN kod = '' THEN 'N' || rad1 ELSE 'K' || kod END";
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql.constData(), -1, &query, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    std::vector<PlainTotal> totals;
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, column)));
    };
    while (sqlite3_step(query) == SQLITE_ROW) {
        PlainTotal total{.kod = text(0), .rad1 = text(1), .doplnek = text(2)};
        total.lines = sqlite3_column_int64(query, 3);
        total.packages = sqlite3_column_int64(query, 4);
        total.price = sqlite3_column_int64(query, 5);
        total.insurer = sqlite3_column_int64(query, 6);
        total.key = sortKey(total.rad1.leftJustified(31) + total.doplnek.leftJustified(19) + total.kod);
        totals.push_back(std::move(total));
    }
    sqlite3_finalize(query);
    std::ranges::stable_sort(totals, {}, &PlainTotal::key);
    return totals;
}

ZEPIR_FIGURES(prescriptions)
{
    const Database db = largeStation().db();
    ASSERT_GE(db.rows<RECEPTY>().count(), 100'000);
    for (auto _ : state) {
        // The last year of the sample, summed per drug, as the menu action makes it up to the print dialog.
        std::optional<DrugListing> listing;
        const double listingMs = millisecondsOf([&] {
            listing = drugListing(db, kFrom, kTo, true, 1, {});
            benchmark::DoNotOptimize(listing->totals.rows().count());
        });
        std::vector<PlainTotal> plain;
        sqlite3* plainDb = nullptr;
        sqlite3_open_v2(db.path().toUtf8().constData(), &plainDb, SQLITE_OPEN_READONLY, nullptr);
        const double plainMs = millisecondsOf([&] { plain = plainListing(plainDb); });
        sqlite3_close(plainDb);
        // The same drugs with the same sums.
        qint64 lines = 0;
        Decimal price;
        for (const auto& total : listing->totals.rows()) {
            lines += total[CRECSOUC::radku].toInt();
            price += total[CRECSOUC::cena];
        }
        qint64 plainLines = 0, plainPrice = 0;
        for (const PlainTotal& total : plain) {
            plainLines += total.lines;
            plainPrice += total.price;
        }
        EXPECT_EQ(listing->totals.rows().count(), qint64(plain.size()));
        EXPECT_EQ(lines, plainLines);
        EXPECT_EQ(price, Decimal::fromScaled(plainPrice, 1));
        state.counters["prescriptions.listing_ms"] = listingMs;
        state.counters["prescriptions.listing_plain_ms"] = plainMs;
        state.counters["prescriptions.listing_ratio"] = listingMs / plainMs;

        // The overview's sums over all its rows, as the toolbar's button gives them in the order that it opens with.
        PrescriptionSums sums;
        state.counters["prescriptions.sums_ms"] = millisecondsOf([&] {
            for (const Record& prescription : db.rows<RECEPTY>())
                sums.add(prescription);
        });
        EXPECT_GE(sums.count, 100'000);
    }
}

} // namespace
} // namespace zepir
