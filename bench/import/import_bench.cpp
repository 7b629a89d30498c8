#include "framework/context/uniq.h"
#include "framework/db/dbcontrol.h"
#include "practice/import/import_run.h"
#include "support/figures.h"
#include "support/station/station.h"
#include "tables/karta.h"
#include "tables/leky.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <sqlite3.h>

// A whole import of a practice the size of the large one, against plain SQLite that inserts the same rows and builds
// the same indexes in one transaction.

namespace zepir {
namespace {

constexpr int kCards = 20'000;
constexpr int kAccounts = 200'000;
constexpr int kLinesPerAccount = 5;
constexpr int kDrugs = 100'000;

struct Column {
    const char* name;
    char type;
    int width;
};

/// Writes an old table row by row, so that the generator holds no more than a row.
class OldTable {
public:
    OldTable(const QString& path, QList<Column> columns, int rows) : file_(path), columns_(std::move(columns))
    {
        file_.open(QIODevice::WriteOnly);
        QByteArray header(32, '\0');
        header[0] = 0x03;
        qToLittleEndian(quint32(rows), header.data() + 4);
        qToLittleEndian(quint16(32 + 32 * columns_.size() + 1), header.data() + 8);
        int length = 1;
        for (const Column& column : columns_)
            length += column.width;
        qToLittleEndian(quint16(length), header.data() + 10);
        header[29] = char(0x64);
        for (const Column& column : columns_) {
            QByteArray descriptor(32, '\0');
            descriptor.replace(0, qstrlen(column.name), column.name);
            descriptor[11] = column.type;
            descriptor[16] = char(column.width);
            header += descriptor;
        }
        file_.write(header + '\x0D');
    }
    ~OldTable() { file_.write("\x1A"); }

    void row(const QList<QByteArray>& cells)
    {
        QByteArray bytes(" ");
        for (int i = 0; i < columns_.size(); ++i) {
            const QByteArray cell = cells[i].left(columns_[i].width);
            const QByteArray fill(columns_[i].width - cell.size(), ' ');
            bytes += columns_[i].type == 'N' ? fill + cell : cell + fill;
        }
        file_.write(bytes);
    }

private:
    QFile file_;
    QList<Column> columns_;
};

QByteArray number(qint64 value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

void writeLargeSource(const QString& folder)
{
    {
        OldTable cards(folder + "/KARTA.DBF", {{"JMENO", 'C', 40}, {"ROD_CIS", 'C', 13}, {"ADR1", 'C', 40}}, kCards);
        for (int card = 0; card < kCards; ++card)
            cards.row({"Novák Jan " + number(card, 5), number(5000000000 + card, 10), "Dlouhá " + number(card, 4)});
    }
    {
        OldTable accounts(folder + "/UCTY.DBF",
                          {{"HCIV", 'C', 7}, {"HROD", 'C', 13}, {"HUKL", 'C', 1}, {"HCENBOD", 'N', 10}}, kAccounts);
        for (int account = 0; account < kAccounts; ++account)
            accounts.row({number(account, 7), number(5000000000 + account % kCards, 10), "X", "120.50"});
    }
    {
        OldTable lines(folder + "/UCTYVYK.DBF",
                       {{"HCIV", 'C', 7}, {"VDAT", 'D', 8}, {"VKOD", 'C', 5}, {"VPOC", 'N', 5}, {"PROVEDL", 'C', 30}},
                       kAccounts * kLinesPerAccount);
        for (int account = 0; account < kAccounts; ++account) {
            for (int line = 0; line < kLinesPerAccount; ++line)
                lines.row({number(account, 7), "2024031" + number(line, 1), number(9500 + line, 5), "1", ""});
        }
    }
    OldTable drugs(folder + "/LEKY.DBF", {{"KOD", 'C', 7}, {"NAZ", 'C', 70}}, kDrugs);
    for (int drug = 0; drug < kDrugs; ++drug)
        drugs.row({number(drug, 7), "Paralen 500 mg tablety " + number(drug, 6)});
}

sqlite3* openPlainly(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16000", nullptr, nullptr, nullptr);
    return database;
}

/// Inserting our own rows into empty tables with the same indexes; reading them is not counted.
double millisecondsOfPlainInserts(const QString& from, const QString& to, const QStringList& tables)
{
    sqlite3* source = openPlainly(from);
    sqlite3* target = openPlainly(to);
    // A plain program, too, builds its indexes once the rows are in.
    QList<QByteArray> indexes;
    sqlite3_stmt* schema = nullptr;
    sqlite3_prepare_v2(target, "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL", -1,
                       &schema, nullptr);
    QList<QByteArray> names;
    while (sqlite3_step(schema) == SQLITE_ROW) {
        names << reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
        indexes << reinterpret_cast<const char*>(sqlite3_column_text(schema, 1));
    }
    sqlite3_finalize(schema);
    for (const QByteArray& name : names)
        sqlite3_exec(target, "DROP INDEX \"" + name + '"', nullptr, nullptr, nullptr);

    double milliseconds = 0;
    sqlite3_exec(target, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const QString& table : tables) {
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(source, ("SELECT * FROM " + table).toUtf8().constData(), -1, &select, nullptr);
        const int columns = sqlite3_column_count(select);
        const QByteArray sql =
            "INSERT INTO " + table.toUtf8() + " VALUES (?" + QByteArray(",?").repeated(columns - 1) + ')';
        sqlite3_prepare_v2(target, sql.constData(), -1, &insert, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            milliseconds += millisecondsOf([&] {
                for (int i = 0; i < columns; ++i)
                    sqlite3_bind_value(insert, i + 1, sqlite3_column_value(select, i));
                sqlite3_step(insert);
                sqlite3_reset(insert);
            });
        }
        sqlite3_finalize(select);
        sqlite3_finalize(insert);
    }
    milliseconds += millisecondsOf([&] {
        for (const QByteArray& index : indexes)
            sqlite3_exec(target, index.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(target, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(sqlite3_total_changes(target), kCards + kAccounts * (1 + kLinesPerAccount) + kDrugs);
    sqlite3_close(source);
    sqlite3_close(target);
    return milliseconds;
}

ZEPIR_FIGURES(wholeImport)
{
    for (auto _ : state) {
        const Station station;
        const ExclusiveAccess alone;
        const TempFolder folder;
        writeLargeSource(folder.path());

        double ours = 0;
        state.counters["import.rss_mb"] = peakMegabytesOf([&] {
            ours = millisecondsOf([&] {
                importPractice({
                                   .db = station.db(),
                                   .folder = folder.path(),
                                   .doctor = "MUDr. Jan Novák",
                                   .workingDate = QDate(2025, 6, 1),
                                   .today = QDate(2025, 6, 1),
                                   .prescriptionLists = {"", "", "", ""},
                                   .newIds = [](const QString& table, int count) { return nove_id(table, count); },
                                   .draw = [](const QString&, const Decimal&, const QString&, const Decimal&) {},
                               })
                    .orThrow();
            });
        });
        const QString plain = Database::create(folder / "plain.dbc", {KARTA::definition(), UCTY::definition(),
                                                                      UCTYVYK::definition(), LEKY::definition()})
                                  ->path();
        state.counters["import.ms"] = ours;
        state.counters["import.ratio"] =
            ours / millisecondsOfPlainInserts(station.db().path(), plain, {"KARTA", "UCTY", "UCTYVYK", "LEKY"});
    }
}

} // namespace
} // namespace zepir
