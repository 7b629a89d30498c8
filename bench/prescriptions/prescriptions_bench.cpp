#include "platform/core/collation.h"
#include "practice/prescriptions/recepty.h"
#include "practice/prescriptions/recvypis.h"
#include "support/figures.h"
#include "support/large_practice.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zepir {
namespace {

const QDate kFrom(2024, 3, 1);
const QDate kTo(2025, 2, 28);

struct PlainTotal {
    QByteArray key; ///< Czech order
    QString kod, rad1, doplnek;
    qint64 lines = 0, packages = 0, price = 0, insurer = 0; // money in hallers
};

/// The bytes of a column as SQLite holds them, without a copy.
std::string_view textOf(sqlite3_stmt* query, int column)
{
    return {reinterpret_cast<const char*>(sqlite3_column_text(query, column)),
            size_t(sqlite3_column_bytes(query, column))};
}

/// Hashes a stored key and the bytes of a column alike, so that a look-up copies nothing.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// The same year summed per drug by a plain-SQLite program on a connection that it keeps open, with the project's
/// cache: one pass over the year by the date index, reading the columns of both drugs, each drug summed into a hash by
/// its code as it stands, or by its name without one, and the drugs sorted once, in the Czech order of name, supplement
/// and code, as the print shows them. A text is copied once, when its drug is first met. The deletion mark, which
/// nearly every row shares, is kept from the choice of an index, so that the date's is taken, as a programmer who read
/// the plan once would write it. A drug is named by the first of its names in that order.
std::vector<PlainTotal> plainListing(sqlite3_stmt* query)
{
    struct Sum {
        std::string name, supplement;  ///< as stored, cut to the print's width
        std::optional<QByteArray> key; ///< of the name, once another line names the drug otherwise
        std::string_view code;         ///< the drug's key in the hash of codes
        qint64 lines = 0, packages = 0, price = 0, insurer = 0;
    };
    const auto decoded = [](std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); };
    const auto nameKey = [&](std::string_view name, std::string_view supplement) {
        return sortKey(decoded(name).leftJustified(31) + decoded(supplement));
    };
    std::unordered_map<std::string, Sum, TextHash, std::equal_to<>> byCode, byName;
    sqlite3_reset(query);
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (const int first : {0, 6}) {
            const std::string_view code = textOf(query, first);
            const std::string_view name = textOf(query, first + 1);
            if (code.empty() && name.empty())
                continue;
            const std::string_view supplement = textOf(query, first + 2);
            auto& sums = code.empty() ? byName : byCode;
            auto found = sums.find(code.empty() ? name : code);
            if (found == sums.end()) {
                found = sums.emplace(code.empty() ? name : code, Sum{}).first;
                found->second.name = name;
                found->second.supplement = supplement;
                if (!code.empty())
                    found->second.code = found->first;
            } else if (Sum& sum = found->second; name != sum.name || supplement != sum.supplement) {
                if (!sum.key)
                    sum.key = nameKey(sum.name, sum.supplement);
                if (QByteArray key = nameKey(name, supplement); key < *sum.key) {
                    sum.name = name;
                    sum.supplement = supplement;
                    sum.key = std::move(key);
                }
            }
            Sum& sum = found->second;
            const qint64 packages = sqlite3_column_int64(query, first + 3);
            sum.lines += 1;
            sum.packages += packages;
            sum.price += sqlite3_column_int64(query, first + 4) * packages;
            sum.insurer += sqlite3_column_int64(query, first + 5) * packages;
        }
    }
    std::vector<PlainTotal> totals;
    totals.reserve(byCode.size() + byName.size());
    for (const auto* sums : {&byCode, &byName}) {
        for (const auto& [group, sum] : *sums) {
            PlainTotal total{.kod = decoded(sum.code),
                             .rad1 = decoded(sum.name),
                             .doplnek = decoded(sum.supplement),
                             .lines = sum.lines,
                             .packages = sum.packages,
                             .price = sum.price,
                             .insurer = sum.insurer};
            total.key = sortKey(total.rad1.leftJustified(31) + total.doplnek.leftJustified(19) + total.kod);
            totals.push_back(std::move(total));
        }
    }
    std::ranges::sort(totals, {}, &PlainTotal::key);
    return totals;
}

/// The plain program's statement, prepared once on its connection.
sqlite3_stmt* plainQuery(sqlite3* database)
{
    const char* const sql =
        "SELECT kod, rtrim(substr(rad1, 1, 31)), rtrim(substr(doplnek, 1, 19)), exporig, cena, max, kod2, "
        "rtrim(substr(rad21, 1, 31)), rtrim(substr(doplnek2, 1, 19)), exporig2, cena2, max2 FROM RECEPTY "
        "WHERE +_deleted = 0 AND datum BETWEEN 20240301 AND 20250228";
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql, -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    return query;
}

ZEPIR_FIGURES(prescriptions)
{
    const Database db = largeStation().db();
    ASSERT_GE(db.rows<RECEPTY>().count(), benchSize(100'000));
    sqlite3* plainDb = nullptr;
    sqlite3_open_v2(db.path().toUtf8().constData(), &plainDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(plainDb, "PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
    sqlite3_stmt* plainStatement = plainQuery(plainDb);
    for (auto _ : state) {
        // The last year of the sample, summed per drug, as the menu action makes it up to the print dialog.
        std::optional<DrugListing> listing;
        const Spent ours = spentOn([&] {
            listing = drugListing(db, kFrom, kTo, true, 1, {});
            benchmark::DoNotOptimize(listing->totals.rows().count());
        });
        std::vector<PlainTotal> plain;
        const Spent theirs = spentOn([&] { plain = plainListing(plainStatement); });
        // The same drugs with the same sums.
        qint64 lines = 0;
        Decimal price;
        for (const auto& total : listing->totals.rows()) {
            lines += total[CRECSOUC::radku].toInt();
            price += total[CRECSOUC::cena];
        }
        qint64 plainLines = 0, plainPrice = 0;
        qint64 position = 0;
        for (const auto& total : listing->totals.rows()) {
            if (position < qint64(plain.size()) &&
                (total[CRECSOUC::kod] != plain[position].kod || total[CRECSOUC::rad1] != plain[position].rad1)) {
                ADD_FAILURE() << "drug " << position << " differs";
                break;
            }
            ++position;
        }
        for (const PlainTotal& total : plain) {
            plainLines += total.lines;
            plainPrice += total.price;
        }
        EXPECT_EQ(listing->totals.rows().count(), qint64(plain.size()));
        EXPECT_EQ(lines, plainLines);
        EXPECT_EQ(price, Decimal::fromScaled(plainPrice, 2));
        state.counters["prescriptions.listing_ms"] = ours.ms;
        state.counters["prescriptions.listing_plain_ms"] = theirs.ms;
        state.counters["prescriptions.listing_ratio"] = ours.ms / theirs.ms;
        state.counters["prescriptions.listing_cpu_ratio"] = ours.cpuMs / theirs.cpuMs;

        // The overview's sums over all its rows, as the toolbar's button gives them in the order that it opens with.
        PrescriptionSums sums;
        state.counters["prescriptions.sums_ms"] = millisecondsOf([&] {
            for (const Record& prescription : db.rows<RECEPTY>())
                sums.add(prescription);
        });
        EXPECT_GE(sums.count, benchSize(100'000));
    }
    sqlite3_finalize(plainStatement);
    sqlite3_close(plainDb);
}

} // namespace
} // namespace zepir
