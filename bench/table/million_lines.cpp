#include "platform/table/database.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "tables/uctyvyk.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

// The engine against plain prepared SQLite, on a million procedure lines. Both sides have the same file format,
// indexes, cache and durability, and both fetch whole rows with their numbers, which every row of ours carries.

namespace zepir {
namespace {

const int kRows = benchSize(1'000'000);
constexpr int kLinesPerAccount = 5;
const int kSeeks = benchSize(50'000);

QString accountOf(int row)
{
    return QString::number(1'000'000 + row / kLinesPerAccount * 2);
}

int soughtRow(int seek)
{
    return int(seek * qint64(7919) % kRows);
}

Database createLines(const QString& path)
{
    Database database = Database::create(path, {UCTYVYK::definition()}).orThrow();
    database.setRowRulesEnabled(false);
    return database;
}

void appendLines(const Database& database)
{
    auto lines = database.cursor<UCTYVYK>();
    const QString code = "01023";
    const QString doctor = "MUDr. Šťastná";
    Transaction transaction(database);
    for (int row = 0; row < kRows; ++row) {
        lines.append(lines.blank()
                         .set(UCTYVYK::id, row + 1)
                         .set(UCTYVYK::id_hlava, row % 20'000)
                         .set(UCTYVYK::hciv, accountOf(row))
                         .set(UCTYVYK::vdat, QDate(2025, 1 + row % 12, 1 + row % 28))
                         .set(UCTYVYK::vkod, code)
                         .set(UCTYVYK::vbod, row % 500)
                         .set(UCTYVYK::provedl, doctor));
    }
    transaction.commit().orThrow();
}

class PlainStatement {
public:
    PlainStatement(const QString& path, const QByteArray& sql)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -16000");
        EXPECT_EQ(sqlite3_prepare_v2(database_, sql.constData(), -1, &statement_, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database_);
    }
    ~PlainStatement()
    {
        sqlite3_finalize(statement_);
        sqlite3_close(database_);
    }

    operator sqlite3_stmt*() const { return statement_; }
    void execute(const char* sql) { EXPECT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

    /// Takes every field of the current row and its number, and returns its points.
    qint64 fetchPoints() const
    {
        static const QList<FieldDef> fields = UCTYVYK::definition().fields;
        benchmark::DoNotOptimize(sqlite3_column_int64(statement_, int(fields.size())));
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].isText()) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement_, i));
                benchmark::DoNotOptimize(sqlite3_column_bytes(statement_, i));
            } else {
                benchmark::DoNotOptimize(sqlite3_column_int64(statement_, i));
            }
        }
        return sqlite3_column_int64(statement_, UCTYVYK::vbod.index);
    }

private:
    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

void appendLinesPlainly(const QString& path)
{
    PlainStatement insert(path,
                          "INSERT INTO UCTYVYK (id, id_hlava, hciv, vdat, vkod, vbod, provedl, _key_hciv, _key_provedl)"
                          " VALUES (?, ?, ?, ?, '01023', ?, 'MUDr. Šťastná', ?, ?)");
    const QByteArray doctorKey = sortKey(u"MUDr. Šťastná");
    insert.execute("BEGIN IMMEDIATE");
    for (int row = 0; row < kRows; ++row) {
        const QString account = accountOf(row);
        const QByteArray text = account.toUtf8();
        const QByteArray key = sortKey(account);
        sqlite3_bind_int(insert, 1, row + 1);
        sqlite3_bind_int(insert, 2, row % 20'000);
        sqlite3_bind_text(insert, 3, text.constData(), int(text.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, 20250000 + (1 + row % 12) * 100 + 1 + row % 28);
        sqlite3_bind_int(insert, 5, row % 500);
        sqlite3_bind_blob(insert, 6, key.constData(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 7, doctorKey.constData(), int(doctorKey.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    insert.execute("COMMIT");
}

QByteArray selectLines(const char* rest)
{
    QByteArrayList columns;
    for (const FieldDef& field : UCTYVYK::definition().fields)
        columns << field.name.toUtf8();
    return "SELECT " + columns.join(',') + ",_recno FROM UCTYVYK INDEXED BY \"UCTYVYK.hciv\" WHERE _deleted = 0 " +
           rest;
}

double ratioOf(const std::function<Decimal()>& ours, const std::function<qint64()>& plain)
{
    Decimal ourPoints;
    qint64 plainPoints = 0;
    const double ratio = millisecondsOf([&] { ourPoints = ours(); }) / millisecondsOf([&] { plainPoints = plain(); });
    EXPECT_TRUE(ourPoints == plainPoints && plainPoints > 0);
    return ratio;
}

double scanRatio(const Database& database)
{
    const auto ours = [&] {
        Decimal points;
        for (const auto& line : database.rows<UCTYVYK>().orderedBy(UCTYVYK::hciv))
            points += line[UCTYVYK::vbod];
        return points;
    };
    PlainStatement query(database.path(), selectLines("ORDER BY _key_hciv"));
    return ratioOf(ours, [&] {
        qint64 points = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
            points += query.fetchPoints();
        return points;
    });
}

double seekRatio(const Database& database)
{
    auto lines = database.cursor<UCTYVYK>();
    lines.setOrder(UCTYVYK::hciv);
    const auto ours = [&] {
        Decimal points;
        for (int seek = 0; seek < kSeeks; ++seek) {
            if (lines.seek(accountOf(soughtRow(seek))))
                points += lines[UCTYVYK::vbod];
        }
        return points;
    };
    PlainStatement query(database.path(), selectLines("AND _key_hciv = ? ORDER BY _recno"));
    return ratioOf(ours, [&] {
        qint64 points = 0;
        for (int seek = 0; seek < kSeeks; ++seek) {
            const QByteArray key = sortKey(accountOf(soughtRow(seek)));
            sqlite3_bind_blob(query, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW)
                points += query.fetchPoints();
            sqlite3_reset(query);
        }
        return points;
    });
}

} // namespace

ZEPIR_FIGURES(millionLines)
{
    for (auto _ : state) {
        const TempFolder folder;
        const Database database = createLines(folder / "ours.dbc");
        const QString plain = createLines(folder / "plain.dbc").path();
        state.counters["table.append_ratio"] =
            millisecondsOf([&] { appendLines(database); }) / millisecondsOf([&] { appendLinesPlainly(plain); });
        state.counters["table.scan_ratio"] = scanRatio(database);
        state.counters["table.seek_ratio"] = seekRatio(database);
    }
}

} // namespace zepir
