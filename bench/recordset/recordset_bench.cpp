#include "framework/ui/search/recordset.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/sample/sample.h"

#include <gtest/gtest.h>

#include <algorithm>

// The window of rows around one row, on a table of a million surnames and on one of a tenth of that: a window reads
// about four fetches of the source, so its time hardly grows with the table.

namespace zepir {
namespace {

const int kRows = benchSize(1'000'000);
constexpr int kWindows = 20;

TableDef people()
{
    TableDef definition{.name = "lide"};
    definition.fields << FieldDef{"id", FieldType::Integer} << FieldDef{"prijmeni", FieldType::Character, 30}
                      << FieldDef{"obec", FieldType::Character, 30};
    definition.tags << TagDef{.name = "id"} << TagDef{.name = "prijmeni", .collation = Collation::Czech};
    return definition;
}

QString surnameOf(int row)
{
    static const QStringList stems{"Novák", "Svoboda", "Dvořák", "Černý", "Procházka", "Kučera", "Veselý", "Horák"};
    return stems[row % stems.size()] + QString::number(row / 7 % 100'000);
}

Database createPeople(const QString& path, int rows)
{
    Database database = Database::create(path, {people()}).orThrow();
    database.setRowRulesEnabled(false);
    Cursor cursor = database.cursor("lide");
    Transaction transaction(database);
    for (int row = 0; row < rows; ++row)
        cursor.append(cursor.blank().set("id", row + 1).set("prijmeni", surnameOf(row)).set("obec", "Chrudim"));
    transaction.commit().orThrow();
    return database;
}

/// The median time of a window around rows spread over the table.
double windowMs(const Database& database, int rows)
{
    recordset window(database);
    window.lcaliasname = "lide";
    window.lcfieldlist = {"id", "prijmeni", "obec"};
    window.get_recordset("prijmeni", surnameOf(1), 2, "prijmeni"); // the first one prepares the result
    std::vector<double> times;
    for (int i = 0; i < kWindows; ++i) {
        const int row = int(qint64(i) * 7919 * 131 % rows);
        times.push_back(millisecondsOf([&] { window.get_recordset("prijmeni", surnameOf(row), row + 1, "prijmeni"); }));
        EXPECT_GE(window.limax, window.lirecordscnt);
        EXPECT_EQ(window.result().get<int>("id"), row + 1);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

ZEPIR_FIGURES(recordsets)
{
    static TempFolder folder;
    static const Database large = createPeople(folder / "large.dbc", kRows);
    static const Database small = createPeople(folder / "small.dbc", kRows / 10);
    for (auto _ : state) {
        const double fetch = windowMs(large, kRows);
        state.counters["recordset.fetch_ms"] = fetch;
        state.counters["recordset.growth"] = fetch / windowMs(small, kRows / 10);
    }
}

} // namespace
} // namespace zepir
