#include "framework/app/usage_counts.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "platform/core/clock.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "platform/table/database_file.h"
#include "tables/_stats.h"

namespace zepir {
namespace {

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
    constexpr int kUsualDays = 7;
    const QDate last = aplconfig.dZibLastStats();
    const int days = aplconfig.iZibDayStats();
    if (last.isValid() && days > 0 && last.daysTo(Clock::today()) <= days)
        return;
    std::ignore = removeDatabase(statsFile());
    std::ignore = aplconfig.dZibLastStats.save(Clock::today());
    if (days <= 0)
        std::ignore = aplconfig.iZibDayStats.save(kUsualDays);
}

} // namespace zepir
