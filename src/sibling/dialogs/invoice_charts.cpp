#include "sibling/dialogs/invoice_charts.h"

#include "tables/poh1.h"

#include <map>

namespace zepir::sibling {
namespace {

constexpr char kSeries[] = "Vydané faktury";

Rows invoicesOf(const Database& database, int year)
{
    return database.rows<POH1>().between(POH1::datum, QDate(year, 1, 1), QDate(year, 12, 31));
}

} // namespace

ChartRequest cargraf(const Database& database, int year)
{
    ChartRequest chart{.graf = "cargraf", .title = QString("Vydané faktury po dnech %1").arg(year)};
    chart.labc[0] = kSeries;
    std::map<QDate, Decimal> days;
    for (const Record& invoice : invoicesOf(database, year))
        days[invoice[POH1::datum]] += invoice[POH1::kcs];
    for (const auto& [day, total] : days)
        chart.rows.push_back({.Datum = day, .osay = {total}});
    return chart;
}

ChartRequest slougraf(const Database& database, int year)
{
    ChartRequest chart{.graf = "slougraf", .title = QString("Vydané faktury po měsících %1").arg(year)};
    chart.labc[0] = kSeries;
    static const char* const months[] = {"led", "úno", "bře", "dub", "kvě", "čer",
                                         "čvc", "srp", "zář", "říj", "lis", "pro"};
    std::array<Decimal, 12> totals{};
    for (const Record& invoice : invoicesOf(database, year))
        totals[size_t(invoice[POH1::datum].month() - 1)] += invoice[POH1::kcs];
    for (int month = 0; month < 12; ++month)
        chart.rows.push_back({.PopX = months[month], .osay = {totals[size_t(month)]}});
    return chart;
}

} // namespace zepir::sibling
