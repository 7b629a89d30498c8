#include "framework/context/settings.h"
#include "framework/sys/records.h"
#include "support/base/testing.h"
#include "support/station/station.h"
#include "tables/sys_zur.h"

namespace zepir {
namespace {

TEST(Records, TheChangeLogNamesTheUserAndCanBeSwitchedOff)
{
    Station station;
    sys_doklad_logger({}, "UCTY", 7, 3);
    aplconfig.lZibDokladLogging.set(false);
    sys_doklad_logger();
    const auto rows = station.db().rows<SYS_ZUR>().toList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][SYS_ZUR::uzivatel], "SPRÁVCE");
    EXPECT_EQ(rows[0][SYS_ZUR::id_tab], 7);
}

TEST(Records, ThePointerComesBackAlsoPastEitherEnd)
{
    Cursor cursor = Cursor::temporary(TableDef{"pom", {{"id", FieldType::Integer}}});
    for (int i = 0; i < 3; ++i)
        cursor.appendBlank();
    for (const int steps : {-1, 1, 3}) {
        cursor.first();
        cursor.skip(steps);
        const RecordPointer saved = sys_save_recno(cursor);
        cursor.last();
        sys_restore_recno(cursor, saved);
        EXPECT_EQ(std::tuple(cursor.bof(), cursor.recno()), std::tuple(steps < 0, steps < 0 ? 1 : steps == 1 ? 2 : 0));
    }
    sys_restore_recno(cursor, {7});
    EXPECT_EQ(cursor.recno(), 3);
}

} // namespace
} // namespace zepir
