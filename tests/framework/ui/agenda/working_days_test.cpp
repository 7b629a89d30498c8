#include "framework/ui/agenda/working_days.h"

#include "platform/table/cursor.h"
#include "platform/table/declaration.h"
#include "platform/widgets/notice.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

TEST(WorkingDays, FollowTheCalendarBeforeTheWeek)
{
    const QDate monday(2025, 4, 7);
    Cursor calendar = Cursor::temporary(*parseTable("table prackal\n datum D\n typ C(1)"));
    for (int day = 0; const char type : QByteArray("SS   P "))
        calendar.append(calendar.blank().set("datum", monday.addDays(day++)).set("typ", QString(type)));

    EXPECT_EQ(pocpracdni(calendar.rows(), monday, monday.addDays(6)), 4);
    EXPECT_EQ(pocpracdni(calendar.rows(), monday.addDays(4), monday), 0);
    EXPECT_EQ(pocpracdni(calendar.rows(), monday, monday.addDays(7)), 0);
    EXPECT_EQ(currentNotice(), "Konečné datum není v databázi");
}

} // namespace
} // namespace zepir
