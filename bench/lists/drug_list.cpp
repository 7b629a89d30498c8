#include "framework/db/dbcontrol.h"
#include "platform/core/codepage.h"
#include "practice/codelists/update/loaders.h"
#include "practice/codelists/update/loading.h"
#include "support/figures.h"
#include "support/sample/code_list_files.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/leky.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include <string_view>

// Loading a file of drugs, from its bytes to the commit, against plain prepared SQLite that inserts the same rows,
// ready made, under the same indexes and durability.

namespace zepir {
namespace {

const int kDrugs = benchSize(100'000);

sqlite3* openPlainly(const QString& path, int flags = 0)
{
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | flags,
                              nullptr),
              SQLITE_OK);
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

/// The text of a line's values, unquoted, as plain code would split it.
std::vector<std::string_view> valuesOf(std::string_view line)
{
    std::vector<std::string_view> values;
    while (true) {
        if (line.starts_with('"')) {
            const size_t end = line.find("\",", 1);
            values.push_back(line.substr(1, (end == line.npos ? line.rfind('"') : end) - 1));
            if (end == line.npos)
                return values;
            line.remove_prefix(end + 2);
        } else {
            const size_t end = line.find(',');
            values.push_back(line.substr(0, end));
            if (end == line.npos)
                return values;
            line.remove_prefix(end + 1);
        }
    }
}

qint64 scaled(std::string_view text, int decimals)
{
    qint64 whole = 0;
    int after = -1;
    const bool negative = text.starts_with('-');
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.' || c == ',') {
            after = 0;
        } else if (c >= '0' && c <= '9' && after < decimals) {
            whole = whole * 10 + (c - '0');
            after += after >= 0;
        }
    }
    for (int i = std::max(after, 0); i < decimals; ++i)
        whole *= 10;
    return negative ? -whole : whole;
}

/// What a plain program does with the same file: it reads and splits its lines, converts the values (code page,
/// widths, decimals, dates), inserts the rows into a table of the same fields with an id and a stamp, and builds
/// indexes over the same fields at the end, in one transaction. Our sort keys are work that it does not do.
double millisecondsOfPlainParseAndLoad(const QString& file, const QString& target)
{
    const TableDef& table = LEKY::definition();
    const QStringList columns = nactiLeky({}).format.columns;
    std::array<std::string, 256> utf8;
    for (int byte = 0; byte < 256; ++byte)
        utf8[byte] = decode(QByteArray(1, char(byte)), CodePage::Ibm852).toStdString();

    sqlite3* database = openPlainly(target, SQLITE_OPEN_CREATE);
    QByteArray create = "CREATE TABLE LEKY (";
    for (const FieldDef& field : table.fields)
        create += field.name.toUtf8() + (field.type == FieldType::Character ? " TEXT NOT NULL," : " INTEGER NOT NULL,");
    EXPECT_EQ(sqlite3_exec(database, create + "_deleted INTEGER NOT NULL, _recno INTEGER PRIMARY KEY)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    const QByteArray sql = "INSERT INTO LEKY VALUES (?" + QByteArray(",?").repeated(table.fields.size()) + ",NULL)";
    EXPECT_EQ(sqlite3_prepare_v2(database, sql.constData(), -1, &insert, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    std::vector<int> fieldOf;
    for (const QString& column : columns)
        fieldOf.push_back(table.indexOf(column));

    const double milliseconds = millisecondsOf([&] {
        QFile source(file);
        source.open(QIODevice::ReadOnly);
        const QByteArray bytes = source.readAll();
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::vector<std::string> texts(table.fields.size());
        qint64 id = 0;
        for (std::string_view rest(bytes.constData(), size_t(bytes.size())); !rest.empty();) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end == rest.npos ? rest.size() : end);
            rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            for (int i = 0; i < table.fields.size(); ++i) {
                if (table.fields[i].type == FieldType::Character)
                    sqlite3_bind_text(insert, i + 1, "", 0, SQLITE_STATIC);
                else
                    sqlite3_bind_int64(insert, i + 1, 0);
            }
            const std::vector<std::string_view> values = valuesOf(line);
            for (size_t i = 0; i < std::min(values.size(), fieldOf.size()); ++i) {
                const int at = fieldOf[i];
                if (at < 0 || values[i].empty())
                    continue;
                const FieldDef& field = table.fields[at];
                if (field.type == FieldType::Character) {
                    std::string& text = texts[at];
                    text.clear();
                    int characters = 0;
                    for (const char c : values[i]) {
                        if (characters++ < field.width)
                            text += utf8[uchar(c)];
                    }
                    while (text.ends_with(' '))
                        text.pop_back();
                    sqlite3_bind_text(insert, at + 1, text.data(), int(text.size()), SQLITE_STATIC);
                } else if (field.type == FieldType::Date) {
                    const std::string_view date = values[i];
                    sqlite3_bind_int64(insert, at + 1,
                                       scaled(date.substr(4, 4), 0) * 10000 + scaled(date.substr(2, 2), 0) * 100 +
                                           scaled(date.substr(0, 2), 0));
                } else {
                    sqlite3_bind_int64(insert, at + 1, scaled(values[i], field.decimals));
                }
            }
            sqlite3_bind_int64(insert, table.indexOf("id") + 1, ++id);
            sqlite3_bind_text(insert, table.indexOf("vystavil") + 1, "Zkušební", -1, SQLITE_STATIC);
            sqlite3_bind_int64(insert, table.indexOf("datvyst") + 1, 20260228103000);
            sqlite3_bind_int64(insert, int(table.fields.size()) + 1, 0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        // The id is the table's key, which ours must keep unique as well.
        for (const char* index : {"kod", "id", "id_hlava", "_deleted", "atc1", "atc3", "atc", "naz", "dop"}) {
            const QByteArray kind =
                index == std::string_view("id") ? "CREATE UNIQUE INDEX LEKY_" : "CREATE INDEX LEKY_";
            EXPECT_EQ(sqlite3_exec(database, kind + index + " ON LEKY (" + index + ')', nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(sqlite3_total_changes(database), kDrugs);
    sqlite3_finalize(insert);
    sqlite3_close(database);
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
        const double plainParse = millisecondsOfPlainParseAndLoad(folder / "LEKY.913", folder / "parsed.dbc");
        state.counters["lists.parse_load_plain_ms"] = plainParse;
        state.counters["lists.parse_load_ratio"] = ours / plainParse;
    }
}

} // namespace
} // namespace zepir
