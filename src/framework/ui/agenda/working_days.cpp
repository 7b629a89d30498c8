#include "framework/ui/agenda/working_days.h"

#include "platform/table/rows.h"
#include "platform/widgets/notice.h"

namespace zepir {

int pocpracdni(const Rows& prackal, QDate from, QDate to)
{
    const bool knowsStart = prackal.matching("datum", from).exists();
    if (!knowsStart || !prackal.matching("datum", to).exists()) {
        notice(knowsStart ? "Konečné datum není v databázi" : "Počáteční datum není v databázi", {});
        return 0;
    }
    const auto isWorkingDay = [](const Record& day) {
        const auto type = day.get<QString>("typ");
        return type == "P" || (type != "S" && day.get<QDate>("datum").dayOfWeek() <= Qt::Friday);
    };
    return int(prackal.between("datum", from, to).where(isWorkingDay).count());
}

} // namespace zepir
