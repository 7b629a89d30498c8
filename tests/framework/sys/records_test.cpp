#include "framework/context/settings.h"
#include "framework/sys/records.h"
#include "framework/sys/table_comments.h"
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

TEST(TableComments, AreReadLooselyOrStrictly)
{
    struct Case {
        QString comment;
        CommentParts loose;
        CommentParts strict;
    };
    const auto parts = [](QString komentar, QString hdr, QString desc, bool ban = false, bool banuc = false) {
        return CommentParts{.komentar = komentar, .hdr = hdr, .desc = desc, .ban = ban, .banuc = banuc};
    };
    const Case cases[] = {
        {" Číslo dokladu <HDR= Doklad ><BANUC>", parts("Číslo dokladu", "Doklad", "", false, true),
         parts(" Číslo dokladu ", " Doklad ", "", false, true)},
        {"Popis <hdr=Záhlaví>", parts("Popis", "Záhlaví", ""), parts("Popis ", "", "")},
        {"<HDR=Bez konce", parts("", "", ""), parts("", "", "")},
        {"<DESC=a=b><ban>", parts("", "", "a=b"), parts("", "", "a")},
        {"<A><B><C><D><E><BAN>", parts("", "", "", true), parts("", "", "")},
        {"<A><><BAN>", parts("", "", "", true), parts("", "", "")},
        {"", parts("", "", ""), parts("", "", "")},
    };
    const auto same = [](const CommentParts& found, const CommentParts& wanted) {
        return std::tie(found.komentar, found.hdr, found.desc, found.ban, found.banuc, found.bande) ==
               std::tie(wanted.komentar, wanted.hdr, wanted.desc, wanted.ban, wanted.banuc, wanted.bande);
    };
    for (const Case& tried : cases) {
        EXPECT_TRUE(same(parsecomment(tried.comment), tried.loose)) << tried.comment;
        EXPECT_TRUE(same(commentscatter(tried.comment), tried.strict)) << tried.comment;
    }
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
