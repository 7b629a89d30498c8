#include "framework/app/usage_counts.h"

#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/db/product_schema.h"
#include "framework/net/hermes.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/table/database_file.h"
#include "tables/_stats.h"

#include <map>

namespace zepir {
namespace {

constexpr int kUsualDays = 7;

QString statsFile()
{
    return joinPath(oApp.datovy_zdroj, oApp.oMojeAplikace->cdatabaze_spolecna + "/_stats.dbf");
}

} // namespace

void stats_write()
{
    const auto& counts = oApp.oSession->astats;
    if (counts.empty())
        return;
    const auto file = Database::openOrCreate(statsFile(), {_STATS::definition()});
    if (!file)
        return;
    std::ignore = file->transact([&] {
        for (const auto& [name, count] : counts)
            file->append(RecordOf<_STATS>().set(_STATS::name, name).set(_STATS::count, count));
    });
}

void stats_push()
{
    const QDate last = aplconfig.dZibLastStats();
    const int days = aplconfig.iZibDayStats();
    if (last.isValid() && days > 0 && last.daysTo(Clock::today()) <= days)
        return;
    // Read and emptied in one transaction, so what another station adds meanwhile waits for the next push.
    std::map<QString, int> sums;
    if (fileExists(statsFile())) {
        if (const auto file = Database::open(statsFile())) {
            std::ignore = file->transact([&] {
                for (const auto& row : file->rows<_STATS>())
                    sums[row[_STATS::name].trimmed()] += row[_STATS::count];
                file->cursor<_STATS>().zap();
            });
        }
    }
    if (!sums.empty() && oApp.oHermes) {
        TelemetryRows rows;
        for (const auto& [name, count] : sums)
            rows.emplace_back(name, Value(count));
        oApp.oHermes->post("formsStats", rows);
    }
    std::ignore = aplconfig.dZibLastStats.save(Clock::today());
    if (days <= 0)
        std::ignore = aplconfig.iZibDayStats.save(kUsualDays);
}

void stats_tables()
{
    if (!oApp.oFConfig.isOpen() || !oApp.oSession || !oApp.database)
        return;
    const QDate last = firconfig.dZibLastStatTbl();
    const int days = firconfig.iZibDayStatTbl();
    if (last.isValid() && days > 0 && last.daysTo(Clock::today()) <= days)
        return;
    if (oApp.oHermes) {
        // The service knows the tables by their names in small letters, each once and in order.
        std::map<QString, QString> names;
        for (const TableDef& table : productSchema().tables())
            names.emplace(table.name.toLower(), table.name);
        TelemetryRows rows;
        for (const auto& [name, table] : names) {
            if (oApp.database->hasTable(table))
                rows.emplace_back(name, Value(int(oApp.database->rows(table).count())));
        }
        if (!rows.empty())
            oApp.oHermes->post("tblStats", rows);
    }
    std::ignore = firconfig.dZibLastStatTbl.save(Clock::today());
    if (days <= 0)
        std::ignore = firconfig.iZibDayStatTbl.save(kUsualDays);
}

} // namespace zepir
